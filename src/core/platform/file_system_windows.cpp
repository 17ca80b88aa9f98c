/*
 * Implements the file calls on Windows. A file is opened by its existing name with CreateFileW and
 * checked through the open handle to be a disk file and not a folder. It is then either handed to
 * a QFile through a C runtime descriptor or written with WriteFile. Writes go out in chunks and
 * are flushed to the device, and a failure carries the system's message for the last error.
 */
#include "core/platform/file_system.h"

#include <QDir>

#include <algorithm>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace {

QString systemReason(DWORD code)
{
    return qt_error_string(int(code));
}

const wchar_t *nativeName(const QString &path)
{
    // QString holds UTF-16, which the wide Windows calls take; the pointer lives only as long as
    // path does.
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

HANDLE openExisting(const QString &path, DWORD access)
{
    const QString native = QDir::toNativeSeparators(path);
    // OPEN_EXISTING never creates a file. The share modes let others go on reading, writing or
    // deleting the file while this handle is open.
    return CreateFileW(nativeName(native), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The reason a file that opened is not one to read or write, or an empty text when it is one.
QString notRegularReason(HANDLE handle)
{
    // Only disk files pass; consoles and pipes report other file types.
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return QStringLiteral("the name is that of a device or a pipe, not a file");
    BY_HANDLE_FILE_INFORMATION information{};
    // A folder reports the disk type too, so its attribute decides. When the information cannot be
    // read, the handle is taken as a file.
    if (GetFileInformationByHandle(handle, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return QStringLiteral("the name is that of a folder, not a file");
    return {};
}

bool moveTo(HANDLE handle, qint64 offset)
{
    LARGE_INTEGER position{};
    position.QuadPart = offset;
    // Sets the position counted from the file's start; the new position is not returned.
    return SetFilePointerEx(handle, position, nullptr, FILE_BEGIN);
}

bool writeAll(HANDLE handle, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        // WriteFile takes a DWORD count, so at most 1 << 30 bytes go per call. A call that writes
        // nothing counts as a failure, so the loop cannot spin.
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        if (!WriteFile(handle, bytes.constData() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

FileOpening openRegularFile(QFile &file, const QString &path, QString *error)
{
    const HANDLE handle = openExisting(path, GENERIC_READ);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // A missing file and a missing folder on the way both mean that nothing has the name.
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return FileOpening::Missing;
        *error = QStringLiteral("the file cannot be opened (%1)").arg(systemReason(code));
        return FileOpening::Refused;
    }
    // Checked on the open file itself, so nothing can take the name's place in between.
    const QString refusal = notRegularReason(handle);
    if (!refusal.isEmpty()) {
        CloseHandle(handle);
        *error = refusal;
        // Every refusal here is NotAFile, since notRegularReason refuses only devices, pipes and
        // folders.
        return FileOpening::NotAFile;
    }
    // On success the descriptor owns the handle, and closing it closes the handle too. Only on
    // failure is the handle closed by itself.
    const int descriptor = _open_osfhandle(intptr_t(handle), _O_RDONLY);
    if (descriptor < 0) {
        CloseHandle(handle);
        *error = QStringLiteral("the file cannot be opened");
        return FileOpening::Refused;
    }
    // AutoCloseHandle makes the QFile close the descriptor, and with it the handle, when it
    // closes.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        *error = QStringLiteral("the file cannot be opened (%1)").arg(file.errorString());
        return FileOpening::Refused;
    }
    return FileOpening::Opened;
}

bool writeToStorage(QFileDevice &file, const QByteArray &bytes, QString *error)
{
    // file.handle() is the C runtime descriptor, turned back into the Windows handle. The bytes go
    // to it directly, past QFile's buffer.
    const HANDLE handle = HANDLE(_get_osfhandle(file.handle()));
    if (writeAll(handle, bytes) && FlushFileBuffers(handle))
        return true;
    *error = systemReason(GetLastError());
    return false;
}

void failWritesPastFileSizeLimit()
{
    // Windows has no file size limit that ends a process.
}

bool mayCreateFilesIn(const QString &folder)
{
    // The right to add files comes from the folder's access list, which only an attempt reads
    // reliably: a probe that is gone again when its handle closes.
    const QString probe = QDir::toNativeSeparators(
        QDir(folder).filePath(QStringLiteral(".orvella-probe-%1").arg(GetCurrentProcessId())));
    // CREATE_NEW never replaces an existing file. No sharing plus DELETE_ON_CLOSE makes the probe
    // vanish as soon as its handle closes.
    const HANDLE handle = CreateFileW(nativeName(probe), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    // Only ACCESS_DENIED means no. Any other failure, such as a probe name already taken, counts
    // as allowed and leaves the real attempt to report its own reason.
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() != ERROR_ACCESS_DENIED;
    CloseHandle(handle);
    return true;
}

bool mayWriteFile(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(nativeName(QDir::toNativeSeparators(path)));
    // Only the read-only attribute is consulted. A name whose attributes cannot be read counts as
    // not writable.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY);
}

bool overwriteInPlace(const QString &path, const QByteArray &bytes, QString *error)
{
    const HANDLE handle = openExisting(path, GENERIC_READ | GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE) {
        *error =
            QStringLiteral("the file cannot be opened for writing (%1)").arg(systemReason(GetLastError()));
        return false;
    }
    const auto fail = [&](const QString &what) {
        // The code is read before CloseHandle, which could change the last error.
        const DWORD code = GetLastError();
        CloseHandle(handle);
        *error = QStringLiteral("%1 (%2)").arg(what, systemReason(code));
        return false;
    };
    const QString refusal = notRegularReason(handle);
    if (!refusal.isEmpty()) {
        CloseHandle(handle);
        *error = refusal;
        return false;
    }
    LARGE_INTEGER size{};
    // The current size decides whether the file must grow before anything is written.
    if (!GetFileSizeEx(handle, &size))
        return fail(QStringLiteral("the file cannot be examined"));
    // Extending the file takes its room on the disk, so a full disk stops the write here.
    if (bytes.size() > size.QuadPart && (!moveTo(handle, bytes.size()) || !SetEndOfFile(handle)))
        return fail(QStringLiteral("there is no room for the new contents"));
    // Writes from the start, then SetEndOfFile cuts off whatever of the former contents lies past
    // the new end. For example, 10 bytes written over a 30-byte file leave a 10-byte file.
    if (!moveTo(handle, 0) || !writeAll(handle, bytes) || !SetEndOfFile(handle) || !FlushFileBuffers(handle))
        return fail(QStringLiteral("the file cannot be written"));
    CloseHandle(handle);
    return true;
}
