#include "app/StatusBarMenu.h"

#include <QSystemTrayIcon>

namespace {
StatusBarMenu* sharedMenu = nullptr;
}

StatusBarMenu::StatusBarMenu(QObject* parent)
    : QObject(parent)
{
    sharedMenu = this;
}

StatusBarMenu::~StatusBarMenu()
{
    if (sharedMenu == this)
        sharedMenu = nullptr;
}

StatusBarMenu* StatusBarMenu::shared()
{
    return sharedMenu;
}

void StatusBarMenu::addStatusBar()
{
    if (!m_item && QSystemTrayIcon::isSystemTrayAvailable())
        m_item = new QSystemTrayIcon(this);
}

void StatusBarMenu::removeStatusBar()
{
    delete m_item;
    m_item = nullptr;
}
