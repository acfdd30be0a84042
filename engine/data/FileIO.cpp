/*
 * Reads whole files within a size limit and replaces files in one step. A write moves through a
 * fixed chain: create the folders, make a temporary file beside the target, fill it, flush it,
 * close it, rename it. A failure at any link leaves the target untouched, and WriteAtomically then
 * unlinks the temporary. Results are plain true or false, or an empty optional, with the cause
 * going to the log. The one shared state is the flag that makes a write fail for tests.
 */
#include "engine/data/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/ReadLimits.h"

namespace lumi {
namespace {

bool failNextWrite = false;

// A temporary file is the target's name with this suffix, whose Xs mkostemp fills in.
constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";

// Has to be called before another system call can change errno.
std::string SystemMessage() {
    return std::strerror(errno);
}

// Closes the descriptor on every path out.
struct FileDescriptor {
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Closes now, so that a failing close (data not written after all) can be reported.
    bool Close() {
        int result = ::close(fd);
        // Cleared even when close failed, so the destructor does not close the number again; by
        // then it could belong to another file.
        fd = -1;
        return result == 0;
    }
    int fd;
};

// One write call may take only part of the data: if 4096 of 10000 bytes are accepted, the next
// round offers the remaining 5904. A call interrupted by a signal is repeated, and empty contents
// succeed without a call.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Fills the temporary file and puts it in place; the caller removes the temporary on failure.
bool WriteThroughTemporary(int fd, const std::string& temporary, const std::filesystem::path& file,
                           std::string_view contents) {
    FileDescriptor descriptor(fd);
    const std::string target = file.string();
    // mkostemp creates the file readable by its owner alone, so the usual mode is set here. The
    // flush and the close come before the rename because either can report that the data was not
    // stored, and the old file must still be in place then.
    if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, contents) || ::fsync(fd) != 0 || !descriptor.Close()) {
        Log::Error("Could not write " + target + ": " + SystemMessage());
        return false;
    }
    if (failNextWrite) {
        failNextWrite = false;
        Log::Error("Could not write " + target + ": interrupted before the rename (test)");
        return false;
    }
    // Rename replaces an existing target in one step, so a reader opening the file finds the old
    // text or the new one, never a part.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        Log::Error("Could not write " + target + ": " + SystemMessage());
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> FileIO::Read(const std::filesystem::path& file) {
    FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string text;
    std::string problem;
    if (descriptor.fd >= 0) {
        struct stat info {};
        if (::fstat(descriptor.fd, &info) == 0)
            problem = ReadLimits::SizeProblem(static_cast<size_t>(info.st_size));
        char buffer[64 * 1024];
        ssize_t count = 0;
        // The size is checked again while reading: some files do not tell it beforehand.
        while (problem.empty() && (count = ::read(descriptor.fd, buffer, sizeof buffer)) != 0) {
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                break;
            text.append(buffer, static_cast<size_t>(count));
            // Checked after each block, so a file that keeps growing exceeds the limit by at most
            // one buffer before reading stops.
            problem = ReadLimits::SizeProblem(text.size());
        }
        // A count of 0 is the end of the file. An empty file gets here at once and gives an empty
        // text, not none.
        if (problem.empty() && count == 0)
            return text;
    }
    Log::Error("Could not read " + file.string() + ": " + (problem.empty() ? SystemMessage() : problem));
    return std::nullopt;
}

bool FileIO::WriteAtomically(const std::filesystem::path& file, std::string_view contents) {
    if (!CreateFolders(file.parent_path()))
        return false;
    // The same folder means the same file system, which rename needs.
    std::string temporary = file.string() + std::string(kTemporarySuffix);
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Could not write " + file.string() + ": " + SystemMessage());
        return false;
    }
    if (WriteThroughTemporary(fd, temporary, file, contents))
        return true;
    ::unlink(temporary.c_str());
    return false;
}

bool FileIO::IsTemporaryName(std::string_view fileName) {
    const std::string_view marker = kTemporarySuffix.substr(0, kTemporarySuffix.size() - 6);  // ".tmp-"
    // A name of exactly the suffix's 11 characters, such as ".tmp-a1B2c3", has no target name in
    // front and is not taken for a temporary.
    if (fileName.size() <= kTemporarySuffix.size())
        return false;
    const std::string_view tail = fileName.substr(fileName.size() - kTemporarySuffix.size());
    return tail.starts_with(marker) &&
           std::all_of(tail.begin() + marker.size(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool FileIO::CreateFolders(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, so there is nothing to create.
    if (folder.empty())
        return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Could not create folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

void FileIO::FailNextWriteBeforeRename() {
    // Stays set until a write gets as far as its rename; a write that fails earlier does not use
    // it up.
    failNextWrite = true;
}

}  // namespace lumi
