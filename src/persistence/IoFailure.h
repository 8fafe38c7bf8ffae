#pragma once

#include <cerrno>
#include <system_error>

namespace Game::Persistence {

/// How the local distributor reacts to a failed file operation.
enum class IoFailure {
    DiskFull, ///< ENOSPC, EDQUOT: reported as Distributor::Error::OutOfMemory; the records stay dirty.
    ReadOnly, ///< EROFS, EACCES, EPERM: reported as Distributor::Error::ReadOnly; the records stay dirty.
    DeviceFailure, ///< EIO: the record is written straight to its target file.
    Other,         ///< Logged; the records stay dirty and are tried again one period later.
};

inline IoFailure ClassifyIoFailure(const std::error_code& code) {
    if (code == std::errc::no_space_on_device ||
        code == std::error_condition(EDQUOT, std::generic_category())) {
        return IoFailure::DiskFull;
    }
    if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
        code == std::errc::operation_not_permitted) {
        return IoFailure::ReadOnly;
    }
    if (code == std::errc::io_error) {
        return IoFailure::DeviceFailure;
    }
    return IoFailure::Other;
}

} // namespace Game::Persistence
