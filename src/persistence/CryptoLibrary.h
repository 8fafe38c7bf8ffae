#pragma once

namespace Game::Persistence {

/// The process-wide set-up of the crypto library the saves and replays hash and encipher with.
class CryptoLibrary {
public:
    /// Called before the library's first use: the process then leaves the library's tables to the system
    /// when it exits instead of freeing them one by one (the library writes nothing at that point). Later
    /// calls and calls after a first use change nothing.
    static void Start();
};

} // namespace Game::Persistence
