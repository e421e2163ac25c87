/*
 * Reads and writes the preset (Prefabs) records through a RecordStore, one write transaction for
 * each change. A blank name is replaced by the action's display name, and a built-in action stores
 * an empty script id.
 */
#include "persistence/PrefabModels.h"

Expected<PrefabModels, StoreError> PrefabModels::make()
{
    auto store = RecordStore::open();
    // An error from opening the store is passed on unchanged.
    if (!store)
        return unexpected(store.error());
    return PrefabModels(std::move(store.value()));
}

Results<Prefabs> PrefabModels::getAll() const
{
    return store.objects<Prefabs>();
}

namespace {

QString nameOf(const ActionsList& action, const QString& name)
{
    const QString trimmed = name.trimmed();
    // Whitespace alone counts as empty: "  " names the preset after its action, such as a script's
    // record name.
    return trimmed.isEmpty() ? action.displayName() : trimmed;
}

} // namespace

Expected<void, StoreError> PrefabModels::add(const ActionsList& action, double length, const QString& name)
{
    Prefabs prefab;
    prefab.action = action.actionCode();
    prefab.name = nameOf(action, name);
    prefab.idScript = action.isScript() ? action.scriptId() : QString();
    prefab.length = length;
    return store.write([&](RecordWrite& write) { write.add(prefab); });
}

Expected<void, StoreError> PrefabModels::change(
    const QString& id, const ActionsList& action, double length, const QString& name)
{
    // The records are queried before the transaction; every record with the id is changed, and
    // none means a transaction with nothing to write.
    const QList<Prefabs> matching
        = store.objects<Prefabs>(Predicate::equals(QStringLiteral("id"), id)).toList();
    // The name is worked out once, outside the write, and the same name goes to every matching
    // record.
    const QString newName = nameOf(action, name);
    return store.write([&](RecordWrite& write) {
        for (Prefabs prefab : matching) {
            write.set(prefab, QStringLiteral("action"), action.actionCode());
            write.set(prefab, QStringLiteral("idScript"), action.isScript() ? action.scriptId() : QString());
            write.set(prefab, QStringLiteral("length"), length);
            write.set(prefab, QStringLiteral("name"), newName);
        }
    });
}

Expected<void, StoreError> PrefabModels::remove(const QString& id)
{
    const Results<Prefabs> matching = store.objects<Prefabs>(Predicate::equals(QStringLiteral("id"), id));
    // Removes every record with the id; an id that matches nothing removes nothing.
    return store.write([&](RecordWrite& write) { write.remove(matching); });
}
