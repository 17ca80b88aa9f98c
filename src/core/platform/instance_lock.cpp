#include "core/platform/instance_lock.h"

InstanceLock::InstanceLock(const QString &dataPath) : m_file(dataPath + QStringLiteral("orvella.lock"))
{
    // Only a holder that no longer runs gives up the lock, however long the first Orvella stays open.
    m_file.setStaleLockTime(0);
}

InstanceLock::Outcome InstanceLock::take()
{
    if (m_file.tryLock(0))
        return Outcome::Taken;
    return m_file.error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere : Outcome::Unavailable;
}
