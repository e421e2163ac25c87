/*
 * Stacks the three preference panes in one widget and switches between them by the Pane enum. Each
 * time the General or Updates pane becomes current through showPane or refreshCurrentPane, it
 * rereads its state.
 */
#include "preferences/PreferencesTabViewController.h"

#include "preferences/PreferencesGeneralViewController.h"
#include "preferences/PreferencesPrefabsViewController.h"
#include "preferences/PreferencesUpdateViewController.h"

PreferencesTabViewController::PreferencesTabViewController(PreferencesGeneralViewController* general,
    PreferencesPrefabsViewController* presets, PreferencesUpdateViewController* updates, QWidget* parent)
    : QStackedWidget(parent)
    , m_general(general)
    , m_presets(presets)
    , m_updates(updates)
{
    // The order of adding must match the Pane enum, because showPane passes General=0, Presets=1
    // and Updates=2 straight to setCurrentIndex.
    addWidget(general);
    addWidget(presets);
    addWidget(updates);
}

void PreferencesTabViewController::showPane(Pane pane)
{
    setCurrentIndex(pane);
    refreshCurrentPane();
}

void PreferencesTabViewController::refreshCurrentPane()
{
    // The Presets pane has no refresh step, so it is left as it is.
    if (currentWidget() == m_general)
        m_general->viewWillAppear();
    else if (currentWidget() == m_updates)
        m_updates->viewWillAppear();
}
