#pragma once

#include <QObject>

class QMenu;
class QSystemTrayIcon;

// Placeholder until the status menu lands: the item and its menu.
class StatusBarMenu : public QObject
{
    Q_OBJECT

public:
    explicit StatusBarMenu(QObject* parent = nullptr);
    ~StatusBarMenu() override;

    static StatusBarMenu* shared();

    void addStatusBar();
    void removeStatusBar();
    QSystemTrayIcon* statusMenuItem() const { return m_item; }

Q_SIGNALS:
    void runningTimersRequested();
    void preferencesRequested();
    void quitRequested();

private:
    QSystemTrayIcon* m_item = nullptr;
};
