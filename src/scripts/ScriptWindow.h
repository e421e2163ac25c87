#pragma once

#include <QWidget>

class ScriptViewController;

// The script manager in a window of its own, without the select button. It lists the folder again
// each time it becomes the active window, so that a script saved from the editor shows up.
class ScriptWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ScriptWindow(QWidget* parent = nullptr);

    ScriptViewController* viewController() const { return m_viewController; }

protected:
    void changeEvent(QEvent* event) override;

private:
    ScriptViewController* m_viewController;
    // A failed load's alert gives the activation back when it closes: loading again then would only
    // show the alert again, and again.
    bool m_skipNextActivation = false;
};
