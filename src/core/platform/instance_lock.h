#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second Orvella off a data folder while one uses it: each writes the folder's list and
// settings when it closes, so two at once would overwrite each other's. A lock left behind by a
// process that ended without letting go of it (a crash) is taken over.
class InstanceLock
{
public:
    enum class Outcome {
        Taken,         // this process holds the folder until the lock goes
        HeldElsewhere, // another running Orvella holds it
        Unavailable,   // no lock can be made there (a folder that takes no files): go on without
    };

    explicit InstanceLock(const QString &dataPath);

    Outcome take();

private:
    QLockFile m_file;
};
