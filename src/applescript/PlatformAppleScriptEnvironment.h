#pragma once

#include "applescript/AppleScript.h"

// Runs scripts for real: power actions and notifications through the installed platform services
// (only touched when such a command runs), the shell as a child process, delay as a real sleep of
// the calling thread.
class PlatformAppleScriptEnvironment final : public AppleScriptEnvironment
{
public:
    void performPowerAction(PowerAction action) override;
    Expected<QString, AppleScriptRunError> runShell(const QString& command) override;
    // With no title the notification is titled "Quillet"; it has no action button and is not kept
    // on screen longer than the desktop's usual notifications. Delivery goes on in the background.
    void displayNotification(const QString& text, const QString& title, const QString& subtitle) override;
    void delay(double seconds) override;
    void log(const QString& text) override;
};
