#pragma once

#include "platform/Storyboard.h"

#include <QObject>

#include <memory>

class QWidget;

// A window without a title text of its own that the user moves by dragging its background. On Linux the
// window manager draws the title bar with its buttons, so the window hides nothing else.
class BarlessWithButtons : public QObject, public StoryboardController
{
    Q_OBJECT

public:
    BarlessWithButtons();
    ~BarlessWithButtons() override;

    QWidget* window() const;
    // Shows the window in front, centred on the screen the first time.
    virtual void showWindow();

protected:
    // The window's content; the window takes it.
    void setContentView(QWidget* content);

private:
    class Window;

    std::unique_ptr<Window> m_window;
    bool m_placed = false;
};
