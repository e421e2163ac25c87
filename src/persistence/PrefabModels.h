#pragma once

#include "persistence/ActionsList.h"
#include "persistence/RecordStore.h"

// Access to the Prefabs records (preset timers).
class PrefabModels
{
public:
    static Expected<PrefabModels, StoreError> make();

    Results<Prefabs> getAll() const;
    // An empty name names the preset after its action.
    Expected<void, StoreError> add(const ActionsList& action, double length, const QString& name = {});
    // Gives the preset with `id` a new action, length and name, in one transaction.
    Expected<void, StoreError> change(
        const QString& id, const ActionsList& action, double length, const QString& name = {});
    Expected<void, StoreError> remove(const QString& id);

    RecordStore store;

private:
    explicit PrefabModels(RecordStore store)
        : store(std::move(store))
    { }
};
