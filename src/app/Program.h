#pragma once

#include "engine/SchedulerController.h"
#include "platform/Platform.h"

#include <optional>

// A launch of Quillet up to its first timer window, and the program's life after it: it ends once no
// window is shown, no timer runs and no power call waits for its answer. main() runs it with the
// Linux services; the start-up benchmark runs the same steps.
class Program
{
public:
    // Names the application; before the services start.
    static void describeApplication();

    explicit Program(PlatformServices services);

    SchedulerController& registry() { return *m_registry; }

private:
    void quitWhenIdle();

    ScopedPlatform m_platform;
    std::optional<SchedulerController> m_registry;
};
