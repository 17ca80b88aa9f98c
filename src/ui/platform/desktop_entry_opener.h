#pragma once

#include "core/platform/entry_opener.h"

// Opens entries with the desktop's own "open" action.
class DesktopEntryOpener : public EntryOpener
{
public:
    void open(const QString &entry) override;
};
