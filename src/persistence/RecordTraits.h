/*
 * Maps record types onto typed, ordered stored values. recordField builds each RecordField from a
 * member pointer, pairing a FieldSchema with a getter and a setter that go through QVariant. A
 * RecordTraits specialisation gives a type its name and its field list. recordSchema, recordValues
 * and recordFromStored all walk that list in order, so a value's index, its schema entry and its
 * field always match.
 */
#pragma once

#include "persistence/Records.h"
#include "platform/ObjectStore.h"

#include <QDateTime>

#include <functional>
#include <type_traits>

// How a record type maps to its stored form: one field binding per field, in declared order.
template<typename T> struct RecordField
{
    // Name, FieldType and indexed flag, plus addedLater for fields made by addedRecordField.
    FieldSchema schema;
    std::function<QVariant(const T&)> get;
    std::function<void(T&, const QVariant&)> set;
};

template<typename V> constexpr FieldType fieldTypeOf()
{
    // Chosen at compile time; any member type other than these four fails the static_assert below,
    // so an unsupported field cannot be declared.
    if constexpr (std::is_same_v<V, QString>)
        return FieldType::String;
    else if constexpr (std::is_same_v<V, int>)
        return FieldType::Int;
    else if constexpr (std::is_same_v<V, double>)
        return FieldType::Double;
    else {
        static_assert(std::is_same_v<V, QDateTime>, "a stored field is a QString, int, double or QDateTime");
        return FieldType::Date;
    }
}

// C may be a base of T: &T::id names Base::id, so V C::* is QString Base::* and the lambdas reach
// it through a T.
template<typename T, typename C, typename V>
RecordField<T> recordField(const char* name, V C::*member, bool indexed = false)
{
    static_assert(std::is_base_of_v<C, T>);
    return { { QLatin1String(name), fieldTypeOf<V>(), indexed },
        [member](const T& record) { return QVariant::fromValue(record.*member); },
        [member](T& record, const QVariant& value) {
            // An int goes through toLongLong and a narrowing cast; every other type uses
            // value<V>(), which gives V's default when the variant does not convert.
            if constexpr (std::is_same_v<V, int>)
                record.*member = int(value.toLongLong());
            else
                record.*member = value.value<V>();
        } };
}

// A field that older stores lack: they gain it, empty, and keep their records.
template<typename T, typename C, typename V> RecordField<T> addedRecordField(const char* name, V C::*member)
{
    RecordField<T> field = recordField<T>(name, member);
    field.schema.addedLater = true;
    return field;
}

// Specialised for each record type: its name and its fields.
template<typename T> struct RecordTraits;

#define QUILLET_DECLARE_RECORD(Type)                                                                         \
    template<> struct RecordTraits<Type>                                                                     \
    {                                                                                                        \
        static QString typeName() { return QStringLiteral(#Type); }                                          \
        static const QList<RecordField<Type>>& fields();                                                     \
    };

QUILLET_DECLARE_RECORD(SchedulerCache)
QUILLET_DECLARE_RECORD(Prefabs)
QUILLET_DECLARE_RECORD(Scripts)
QUILLET_DECLARE_RECORD(Timers)

#undef QUILLET_DECLARE_RECORD

template<typename T> const RecordSchema& recordSchema()
{
    // Built once per record type from each field's schema, in field order.
    static const RecordSchema schema = [] {
        RecordSchema result { RecordTraits<T>::typeName(), {} };
        for (const RecordField<T>& field : RecordTraits<T>::fields())
            result.fields << field.schema;
        return result;
    }();
    return schema;
}

template<typename T> QList<QVariant> recordValues(const T& record)
{
    QList<QVariant> values;
    for (const RecordField<T>& field : RecordTraits<T>::fields())
        values << field.get(record);
    return values;
}

template<typename T> T recordFromStored(const StoredObject& stored)
{
    T record;
    const QList<RecordField<T>>& fields = RecordTraits<T>::fields();
    // Bounded by both sizes: missing trailing values leave their fields at T's defaults, and extra
    // values are ignored.
    for (int i = 0; i < fields.size() && i < stored.values.size(); ++i)
        fields[i].set(record, stored.values[i]);
    // rowId is no field, so it is copied from the stored object separately.
    record.rowId = stored.rowId;
    return record;
}
