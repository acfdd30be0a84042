#pragma once

#include <exception>
#include <string>

namespace lumi {

// The message of a caught exception, for the log.
inline std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace lumi
