#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class RunLoopTimer;
class TimerWindows;

// The content of the introduction window: the picture, the heading, the user-guide button and the begin
// button, faded in one after another, one second each, begin last. While it shows, the new-timer
// commands are off, however it is closed; begin closes the window and opens the first timer window.
class IntroViewController : public QWidget
{
    Q_OBJECT

public:
    static constexpr double stepSeconds = 1.0;

    explicit IntroViewController(TimerWindows& windows);
    ~IntroViewController() override;

    QLabel* imageView() const { return m_image; }
    QLabel* titleLabel() const { return m_title; }
    QPushButton* documentationButton() const { return m_documentationButton; }
    QPushButton* beginButton() const { return m_beginButton; }
    // How far each of them has faded in, from 0 to 1.
    double opacity(const QWidget* part) const;

    void viewWillAppear();
    void begin();
    void openDocumentation();

    // The user guide installed with Quillet, in the bundle's Resources folder.
    static QUrl guideUrl();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Return presses the button with the focus, else Begin, which is drawn as the default: outside a
    // dialog Qt gives that frame no key.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Step
    {
        std::vector<QGraphicsOpacityEffect*> parts;
    };

    void startStep(size_t step);
    void stopFading();

    TimerWindows& m_windows;
    QLabel* m_image;
    QLabel* m_title;
    QLabel* m_subtitle;
    QPushButton* m_documentationButton;
    QPushButton* m_beginButton;
    std::vector<Step> m_steps;
    size_t m_step = 0;
    qint64 m_stepStart = 0; // ms since the epoch
    std::unique_ptr<RunLoopTimer> m_fadeTimer;
};
