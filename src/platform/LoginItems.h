#pragma once

#include "platform/Expected.h"
#include "platform/PlatformError.h"

#include <QString>

// The programs that the desktop starts when the user logs in, by bundle identifier.
class LoginItems
{
public:
    virtual ~LoginItems();

    // Why the desktop's list could not be changed, in words for the user.
    virtual Expected<void, PlatformError> setEnabled(const QString& bundleIdentifier, bool enabled) = 0;
};
