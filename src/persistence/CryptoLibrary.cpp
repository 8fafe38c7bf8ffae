/*
 * Initialises OpenSSL without registering its cleanup to run at exit.
 */
#include "persistence/CryptoLibrary.h"

#include <openssl/crypto.h>

namespace Game::Persistence {

void CryptoLibrary::Start() {
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

} // namespace Game::Persistence
