#pragma once

#include <QString>

// The programs that the desktop starts when the user logs in, by bundle identifier.
class LoginItems
{
public:
    virtual ~LoginItems();

    // False when the desktop's list could not be changed.
    virtual bool setEnabled(const QString& bundleIdentifier, bool enabled) = 0;
};
