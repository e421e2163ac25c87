#pragma once

#include <QStackedWidget>

class PreferencesGeneralViewController;
class PreferencesPrefabsViewController;
class PreferencesUpdateViewController;

// The three panes, one shown at a time; a pane is refreshed each time it is about to be shown.
class PreferencesTabViewController : public QStackedWidget
{
    Q_OBJECT

public:
    enum Pane { General, Presets, Updates };

    PreferencesTabViewController(PreferencesGeneralViewController* general,
        PreferencesPrefabsViewController* presets, PreferencesUpdateViewController* updates,
        QWidget* parent = nullptr);

    void showPane(Pane pane);
    // The shown pane, again: the window is about to show.
    void refreshCurrentPane();

    PreferencesGeneralViewController* general() const { return m_general; }
    PreferencesPrefabsViewController* presets() const { return m_presets; }
    PreferencesUpdateViewController* updates() const { return m_updates; }

private:
    PreferencesGeneralViewController* m_general;
    PreferencesPrefabsViewController* m_presets;
    PreferencesUpdateViewController* m_updates;
};
