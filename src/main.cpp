#include <cstdio>

int main() {
    std::puts("tilewarden");
    return 0;
}
