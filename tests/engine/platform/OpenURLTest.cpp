/*
 * Checks which addresses the application agrees to open and how it reports the ones it does not. A
 * recording launcher takes the place of the real one, so an accepted address ends up in a list
 * that the tests compare. Only the last test goes back to the real launcher.
 */
#include "PlatformTestSupport.h"
#include "engine/platform/Application.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::Application;

namespace {

/// Records what would have been launched instead of starting a browser.
class OpenURL : public testing::Test {
protected:
    void SetUp() override {
        Application::SetHeadless(false);
        // The launcher holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed. An empty launchError means that the launch worked.
        Application::SetUrlLauncher([this](const std::string& url) -> std::optional<std::string> {
            launched.push_back(url);
            return launchError;
        });
    }
    void TearDown() override {
        Application::SetUrlLauncher({});
        Application::SetHeadless(false);
    }

    std::vector<std::string> launched;
    std::optional<std::string> launchError;
};

} // namespace

TEST_F(OpenURL, WebAndMailAddressesAreHandedToTheLauncherUnchanged) {
    // The scheme is matched without regard to case, and characters that mean something to a shell
    // reach the launcher as they are.
    const std::vector<std::string> urls = {"https://example.com/a?b=1&c=$(rm)", "HTTP://EXAMPLE.COM",
                                           "mailto:support@example.com"};
    for (const std::string& url : urls) {
        EXPECT_TRUE(Application::OpenURL(url)) << url;
    }
    EXPECT_EQ(launched, urls);
}

TEST_F(OpenURL, OtherAddressesAreRefusedWithAnErrorAndNothingLaunched) {
    // Besides foreign schemes the list covers a text that looks like an option, an address without
    // a host, blanks and line breaks inside, and "httpx", which merely begins like a permitted
    // scheme.
    const char* refused[] = {"file:///etc/passwd",
                             "javascript:alert(1)",
                             "--help",
                             "",
                             "http://",
                             "ftp://example.com",
                             "https://a b",
                             "https://x\nrm",
                             "httpx://example.com"};
    for (const char* url : refused) {
        // A new capture for each address, so the count of one error belongs to that address alone.
        TestSupport::LogCapture capture;
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_EQ(capture.Count(Engine::LogType::Error), 1u) << url;
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(OpenURL, LauncherFailureIsLoggedAndReported) {
    launchError = "cannot start xdg-open: No such file or directory";
    TestSupport::LogCapture capture;

    EXPECT_FALSE(Application::OpenURL("https://example.com"));

    EXPECT_TRUE(capture.Contains(Engine::LogType::Error,
                                 "Application: OpenURL could not open https://example.com: cannot start "
                                 "xdg-open: No such file or directory"));
}

TEST_F(OpenURL, HeadlessRunsOpenNothing) {
    Application::SetHeadless(true);
    TestSupport::LogCapture capture;

    EXPECT_FALSE(Application::OpenURL("https://example.com"));

    EXPECT_TRUE(launched.empty());
    // Refusing in a headless run is expected behaviour, so it returns false without logging an
    // error.
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 0u);
}

TEST_F(OpenURL, MissingXdgOpenIsReportedByTheRealLauncher) {
    // An empty function brings back the real launcher, which then looks for xdg-open.
    Application::SetUrlLauncher({});
    PlatformTests::TempFolder emptyBin;
    // With an empty folder as the whole PATH the program cannot be found, so no browser starts
    // even on a desktop machine.
    PlatformTests::ScopedEnv path("PATH", emptyBin.path().string());
    TestSupport::LogCapture capture;

    EXPECT_FALSE(Application::OpenURL("https://example.com"));

    EXPECT_TRUE(capture.Contains(Engine::LogType::Error,
                                 "Application: OpenURL could not open https://example.com: "
                                 "cannot start xdg-open: No such file or directory"));
}
