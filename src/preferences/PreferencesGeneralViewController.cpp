#include "preferences/PreferencesGeneralViewController.h"

#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "platform/Bundle.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/LoginItems.h"
#include "platform/Platform.h"
#include "preferences/Stepper.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool isOn(const QCheckBox* box)
{
    return box->checkState() == Qt::Checked;
}

} // namespace

PreferencesGeneralViewController::PreferencesGeneralViewController(
    StatusItem statusItem, SchedulerController* registry, QWidget* parent)
    : QWidget(parent)
    , m_statusItem(std::move(statusItem))
    , m_registry(registry)
    , m_notifyStepperTextField(new QLineEdit(this))
    , m_notifyStepper(new Stepper(this))
    , m_preventDisplaySleep(new QCheckBox(tr("Keep the display awake while timers run", "Preferences"), this))
    , m_startAtLogin(new QCheckBox(tr("Start at login", "Preferences"), this))
    , m_showStatusBarItem(new QCheckBox(tr("Show status item", "Preferences"), this))
    , m_noStatusArea(new QLabel(tr("No status area on this desktop", "Preferences"), this))
    , m_reset(new QPushButton(tr("Reset to Factory Settings", "Preferences"), this))
{
    m_notifyStepper->setRange(minimumSeconds, maximumSeconds);
    m_notifyStepper->setIncrement(secondsStep);
    // Numbers only, of any size: one outside the range is held to it when typed.
    m_notifyStepperTextField->setValidator(new QIntValidator(m_notifyStepperTextField));
    m_notifyStepperTextField->setMaximumWidth(
        m_notifyStepperTextField->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    m_notifyStepperTextField->setAlignment(Qt::AlignRight);
    m_notifyStepperTextField->setAccessibleName(tr("Seconds before the action", "Preferences"));
    m_noStatusArea->setEnabled(false);

    auto* leadTime = new QHBoxLayout;
    leadTime->addWidget(m_notifyStepperTextField);
    leadTime->addWidget(m_notifyStepper);
    leadTime->addWidget(new QLabel(tr("seconds before the action", "Preferences"), this));
    leadTime->addStretch();
    auto* statusItemRow = new QHBoxLayout;
    statusItemRow->addWidget(m_showStatusBarItem);
    statusItemRow->addWidget(m_noStatusArea);
    statusItemRow->addStretch();

    auto* form = new QFormLayout;
    form->addRow(tr("Notification:", "Preferences"), leadTime);
    form->addRow(tr("Sleep:", "Preferences"), m_preventDisplaySleep);
    form->addRow(tr("Login:", "Preferences"), m_startAtLogin);
    form->addRow(tr("Status area:", "Preferences"), statusItemRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(m_reset, 0, Qt::AlignRight);

    connect(m_notifyStepper, &Stepper::stepped, this, [this] { handleNotify(); });
    connect(m_notifyStepperTextField, &QLineEdit::editingFinished, this, [this] { handleSetStepper(); });
    connect(m_preventDisplaySleep, &QCheckBox::clicked, this, [this] { handlePreventDisplaySleep(); });
    connect(m_startAtLogin, &QCheckBox::clicked, this, [this] { handleStartAtLogin(); });
    connect(m_showStatusBarItem, &QCheckBox::clicked, this, [this] { handleShowStatusBarItem(); });
    connect(m_reset, &QPushButton::clicked, this, [this] { resetToFactorySettings(); });
}

void PreferencesGeneralViewController::viewWillAppear()
{
    // The box stays usable without a status area: the setting is kept for a desktop that has one.
    m_noStatusArea->setVisible(m_statusItem.available && !m_statusItem.available());
    setSettingsState();
}

void PreferencesGeneralViewController::setSettingsState()
{
    UserDefaults& defaults = Platform::defaults();
    auto state = [](bool on) { return on ? Qt::Checked : Qt::Unchecked; };
    m_preventDisplaySleep->setCheckState(state(defaults.get(DefaultsKeys::preventDisplaySleep)));
    const bool startAtLogin = defaults.get(DefaultsKeys::startAtLogin);
    m_startAtLogin->setCheckState(state(startAtLogin));
    m_showStatusBarItem->setCheckState(state(defaults.get(DefaultsKeys::showStatusBarItem)));
    // An entry removed outside Quillet comes back; the result is not shown.
    (void)Platform::loginItems().setEnabled(Bundle::launcherIdentifier(), startAtLogin);
    m_notifyStepper->setIntegerValue(defaults.get(DefaultsKeys::secondsBeforeNotification));
    m_notifyStepperTextField->setText(QString::number(m_notifyStepper->integerValue()));
}

void PreferencesGeneralViewController::handleNotify()
{
    m_notifyStepperTextField->setText(QString::number(m_notifyStepper->integerValue()));
    Platform::defaults().set(DefaultsKeys::secondsBeforeNotification, m_notifyStepper->integerValue());
}

void PreferencesGeneralViewController::handleSetStepper()
{
    const int typed = m_notifyStepperTextField->text().toInt();
    m_notifyStepper->setIntegerValue(typed);
    if (typed != m_notifyStepper->integerValue())
        m_notifyStepperTextField->setText(QString::number(m_notifyStepper->integerValue()));
    Platform::defaults().set(DefaultsKeys::secondsBeforeNotification, m_notifyStepper->integerValue());
}

void PreferencesGeneralViewController::handlePreventDisplaySleep()
{
    SchedulerController* registry = m_registry;
    if (isOn(m_preventDisplaySleep)) {
        Platform::defaults().set(DefaultsKeys::preventDisplaySleep, true);
        if (!registry)
            return;
        for (const auto& [id, timer] : registry->schedulers()) {
            // Only the display assertion is new: a second system assertion beside the one the timer
            // holds would outlive its release, and a timer that does not run gets its assertions when
            // it starts.
            if (!timer->isRunning())
                continue;
            SleepManager& sleep = timer->sleepManager();
            if (auto prevented = sleep.preventSleep(!sleep.held().system.empty()); !prevented)
                Log::out(sleepManagerErrorDescription(prevented.error()));
        }
        return;
    }
    // Released while the setting still reads on.
    if (registry) {
        for (const auto& [id, timer] : registry->schedulers()) {
            if (auto allowed = timer->sleepManager().allowSleep(true); !allowed)
                Log::out(sleepManagerErrorDescription(allowed.error()));
        }
    }
    Platform::defaults().set(DefaultsKeys::preventDisplaySleep, false);
}

void PreferencesGeneralViewController::handleStartAtLogin()
{
    const bool on = isOn(m_startAtLogin);
    Platform::defaults().set(DefaultsKeys::startAtLogin, on);
    // The stored choice stays even when the desktop refuses it.
    (void)Platform::loginItems().setEnabled(Bundle::launcherIdentifier(), on);
}

void PreferencesGeneralViewController::handleShowStatusBarItem()
{
    const bool on = isOn(m_showStatusBarItem);
    Platform::defaults().set(DefaultsKeys::showStatusBarItem, on);
    const auto& change = on ? m_statusItem.add : m_statusItem.remove;
    if (change)
        change();
}

void PreferencesGeneralViewController::resetToFactorySettings()
{
    Platform::defaults().removeAll();
    setSettingsState();
}
