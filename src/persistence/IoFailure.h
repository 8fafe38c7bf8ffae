#pragma once

#include <cerrno>
#include <system_error>

namespace Game::Persistence {

/// How the local distributor reacts to a failed file operation.
enum class IoFailure {
    DiskFull,      ///< ENOSPC, EDQUOT: reported as Distributor::Error::OutOfMemory; the record stays dirty.
    DeviceFailure, ///< EIO: the record is written straight to its target file.
    Other,         ///< Logged; the record stays dirty and is tried again one period later.
};

inline IoFailure ClassifyIoFailure(const std::error_code& code) {
    if (code == std::errc::no_space_on_device ||
        code == std::error_condition(EDQUOT, std::generic_category())) {
        return IoFailure::DiskFull;
    }
    if (code == std::errc::io_error) {
        return IoFailure::DeviceFailure;
    }
    return IoFailure::Other;
}

} // namespace Game::Persistence
