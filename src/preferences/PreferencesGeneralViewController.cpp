#include "preferences/PreferencesGeneralViewController.h"

#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "platform/Alerts.h"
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

// Whole numbers as the user's language writes them ("1,000" in English, "1.000" in German). A text
// that is not yet a number when the field is left ("10,00") goes back to the stored value, so the
// field never shows what is not stored.
class SecondsValidator final : public QIntValidator
{
public:
    SecondsValidator(std::function<int()> stored, QObject* parent)
        : QIntValidator(parent)
        , m_stored(std::move(stored))
    { }

    void fixup(QString& input) const override { input = QString::number(m_stored()); }

private:
    std::function<int()> m_stored;
};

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
    , m_startAtLoginProblem(new QLabel(this))
    , m_noStatusArea(new QLabel(tr("No status area on this desktop", "Preferences"), this))
    , m_reset(new QPushButton(tr("Reset to Factory Settings", "Preferences"), this))
{
    m_notifyStepper->setRange(minimumSeconds, maximumSeconds);
    m_notifyStepper->setIncrement(secondsStep);
    // Numbers only, of any size: one outside the range is held to it when typed.
    m_notifyStepperTextField->setValidator(
        new SecondsValidator([this] { return m_notifyStepper->integerValue(); }, m_notifyStepperTextField));
    m_notifyStepperTextField->setMaximumWidth(
        m_notifyStepperTextField->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    m_notifyStepperTextField->setAlignment(Qt::AlignRight);
    m_notifyStepperTextField->setAccessibleName(tr("Seconds before the action", "Preferences"));
    m_noStatusArea->setEnabled(false);
    m_startAtLoginProblem->setWordWrap(true);
    m_startAtLoginProblem->setVisible(false);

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
    auto* login = new QVBoxLayout;
    login->addWidget(m_startAtLogin);
    login->addWidget(m_startAtLoginProblem);
    form->addRow(tr("Login:", "Preferences"), login);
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
    // An entry removed outside Quillet comes back.
    switchLoginItem(startAtLogin);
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
    // Read as the validator accepted it: with the separators of the user's language.
    const QString text = m_notifyStepperTextField->text().trimmed();
    bool ok = false;
    int typed = m_notifyStepperTextField->validator()->locale().toInt(text, &ok);
    if (!ok)
        typed = text.toInt(&ok);
    if (!ok) {
        m_notifyStepperTextField->setText(QString::number(m_notifyStepper->integerValue()));
        return;
    }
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
    releaseDisplaySleep();
    Platform::defaults().set(DefaultsKeys::preventDisplaySleep, false);
}

void PreferencesGeneralViewController::releaseDisplaySleep()
{
    // While the setting still reads on: the release asks it.
    SchedulerController* registry = m_registry;
    if (!registry)
        return;
    for (const auto& [id, timer] : registry->schedulers()) {
        if (auto allowed = timer->sleepManager().allowSleep(true); !allowed)
            Log::out(sleepManagerErrorDescription(allowed.error()));
    }
}

void PreferencesGeneralViewController::handleStartAtLogin()
{
    const bool on = isOn(m_startAtLogin);
    Platform::defaults().set(DefaultsKeys::startAtLogin, on);
    switchLoginItem(on);
}

void PreferencesGeneralViewController::switchLoginItem(bool on)
{
    const auto switched = Platform::loginItems().setEnabled(Bundle::launcherIdentifier(), on);
    m_startAtLoginProblem->setVisible(!switched);
    if (switched)
        return;
    m_startAtLoginProblem->setText(switched.error().localizedDescription());
    // A ticked box says that Quillet starts at login: off, and stored so, while the desktop refuses.
    m_startAtLogin->setCheckState(Qt::Unchecked);
    if (on)
        Platform::defaults().set(DefaultsKeys::startAtLogin, false);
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
    AlertContent content;
    content.style = AlertContent::Style::Warning;
    content.messageText = tr("Reset all preferences to their defaults?", "Alert - Window");
    content.informativeText = tr("Start at login is switched off, and the introduction is shown again at the "
                                 "next start.",
        "Alert - Window");
    content.buttons = { tr("Reset", "Alert - Window"), tr("Cancel", "Alert - Window") };
    if (Platform::alerts().make(content)->runModal().returnCode != AlertResponse::firstButtonReturn)
        return;

    // The defaults are in force at once, not from the next start: no display kept awake, no status
    // item, the default lead time for the next timers.
    if (Platform::defaults().get(DefaultsKeys::preventDisplaySleep))
        releaseDisplaySleep();
    Platform::defaults().removeAll();
    if (m_statusItem.remove)
        m_statusItem.remove();
    setSettingsState();
}
