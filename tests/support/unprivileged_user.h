#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <unistd.h>

// While in scope, file permissions bind this process as they bind the ordinary users Orvella runs
// as. Run as root (as CI runs the tests), the process takes the effective user and group "nobody",
// who first get the named paths; restored when the scope ends. Otherwise it changes nothing.
class UnprivilegedUser
{
public:
    explicit UnprivilegedUser(const QStringList &givenPaths)
    {
        if (::geteuid() != 0)
            return;
        for (const QString &path : givenPaths)
            m_ok &= ::chown(path.toLocal8Bit().constData(), kNobody, kNobody) == 0;
        m_ok &= ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        m_switched = true;
    }
    ~UnprivilegedUser()
    {
        if (!m_switched)
            return;
        [[maybe_unused]] const int restored = ::seteuid(0) + ::setegid(0);
    }
    UnprivilegedUser(const UnprivilegedUser &) = delete;
    UnprivilegedUser &operator=(const UnprivilegedUser &) = delete;

    // False when the paths could not be given away or the user not taken.
    bool isReady() const { return m_ok; }

private:
    static constexpr uid_t kNobody = 65534;
    bool m_ok = true;
    bool m_switched = false;
};
