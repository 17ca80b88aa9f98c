#include "core/platform/file_system.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int code)
{
    return qt_error_string(code);
}

// The reason a file that opened is not one to read or write, or an empty text when it is one;
// notAFile tells whether what opened is something other than a file.
QString notRegularReason(int descriptor, bool *notAFile = nullptr)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return QStringLiteral("the file cannot be examined (%1)").arg(systemReason(errno));
    if (S_ISREG(status.st_mode))
        return {};
    if (notAFile)
        *notAFile = true;
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("the name is that of a folder, not a file");
    return QStringLiteral("the name is that of a device, a FIFO or a socket, not a file");
}

// O_NONBLOCK: opening a FIFO returns at once instead of waiting for its other end; on a regular
// file it changes nothing.
int openWithoutWaiting(const QString &path, int access)
{
    int descriptor;
    do {
        descriptor = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Writes bytes at the descriptor's position, then syncs them; false with errno telling why.
bool writeAndSync(int descriptor, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        done += written;
    }
    int synced;
    do {
        synced = ::fsync(descriptor);
    } while (synced != 0 && errno == EINTR);
    return synced == 0;
}

} // namespace

FileOpening openRegularFile(QFile &file, const QString &path, QString *error)
{
    const int descriptor = openWithoutWaiting(path, O_RDONLY);
    if (descriptor < 0) {
        // ENOTDIR: a file stands where a folder of the path belongs, so nothing has that name.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileOpening::Missing;
        *error = QStringLiteral("the file cannot be opened (%1)").arg(systemReason(errno));
        return FileOpening::Refused;
    }
    // Checked on the open file itself, so nothing can take the name's place in between.
    bool notAFile = false;
    const QString refusal = notRegularReason(descriptor, &notAFile);
    if (!refusal.isEmpty()) {
        ::close(descriptor);
        *error = refusal;
        return notAFile ? FileOpening::NotAFile : FileOpening::Refused;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *error = QStringLiteral("the file cannot be opened (%1)").arg(file.errorString());
        return FileOpening::Refused;
    }
    return FileOpening::Opened;
}

bool writeToStorage(QFileDevice &file, const QByteArray &bytes, QString *error)
{
    if (writeAndSync(file.handle(), bytes))
        return true;
    *error = systemReason(errno);
    return false;
}

void failWritesPastFileSizeLimit()
{
    // A handler that does nothing, not SIG_IGN: an ignored signal would stay ignored in the
    // programs that open the entries, while a handler is reset when they start.
    struct sigaction action = {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

bool mayCreateFilesIn(const QString &folder)
{
    // AT_EACCESS: the effective user decides, as it does when the file is created.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool mayWriteFile(const QString &path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

bool overwriteInPlace(const QString &path, const QByteArray &bytes, QString *error)
{
    const int descriptor = openWithoutWaiting(path, O_WRONLY);
    if (descriptor < 0) {
        *error = QStringLiteral("the file cannot be opened for writing (%1)").arg(systemReason(errno));
        return false;
    }
    const auto fail = [&](const QString &what, int code) {
        ::close(descriptor);
        *error = QStringLiteral("%1 (%2)").arg(what, systemReason(code));
        return false;
    };
    const QString refusal = notRegularReason(descriptor);
    if (!refusal.isEmpty()) {
        ::close(descriptor);
        *error = refusal;
        return false;
    }
    if (!bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(descriptor, 0, off_t(bytes.size()));
        if (reserved != 0)
            return fail(QStringLiteral("there is no room for the new contents"), reserved);
    }
    if (::ftruncate(descriptor, off_t(bytes.size())) != 0 || !writeAndSync(descriptor, bytes))
        return fail(QStringLiteral("the file cannot be written"), errno);
    if (::close(descriptor) != 0) {
        *error = QStringLiteral("the file cannot be written (%1)").arg(systemReason(errno));
        return false;
    }
    return true;
}
