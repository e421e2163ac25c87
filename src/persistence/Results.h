#pragma once

#include "persistence/RecordTraits.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>

// All stored records of one type, optionally narrowed by an equality predicate. A result set is
// live: every read asks the store, so a deleted record leaves every result set that held it.
template<typename T> class Results
{
public:
    explicit Results(std::shared_ptr<ObjectStore> store, std::optional<Predicate> predicate = std::nullopt)
        : m_store(std::move(store))
        , m_predicate(std::move(predicate))
    { }

    int count() const { return m_store->count(RecordTraits<T>::typeName(), m_predicate); }
    bool isEmpty() const { return count() == 0; }

    std::optional<T> first() const { return at(0); }
    std::optional<T> at(int index) const
    {
        const auto stored = m_store->objectAt(RecordTraits<T>::typeName(), m_predicate, index);
        if (!stored)
            return std::nullopt;
        return recordFromStored<T>(*stored);
    }

    // The records as they are now.
    QList<T> toList() const
    {
        QList<T> records;
        for (const StoredObject& stored : m_store->objects(RecordTraits<T>::typeName(), m_predicate))
            records << recordFromStored<T>(stored);
        return records;
    }

    // Walks the records as they are when begin() is called. Each iterator shares the list it walks, so
    // begin() and end() may be taken in either order and the result set may be iterated again.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        explicit const_iterator(std::shared_ptr<const QList<T>> records)
            : m_records(std::move(records))
        { }

        reference operator*() const { return (*m_records)[m_index]; }
        pointer operator->() const { return &(*m_records)[m_index]; }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        // Every iterator past its last record equals end().
        friend bool operator==(const const_iterator& a, const const_iterator& b)
        {
            if (a.atEnd() || b.atEnd())
                return a.atEnd() == b.atEnd();
            return a.m_records == b.m_records && a.m_index == b.m_index;
        }

    private:
        bool atEnd() const { return !m_records || m_index >= m_records->size(); }

        std::shared_ptr<const QList<T>> m_records;
        qsizetype m_index = 0;
    };

    const_iterator begin() const { return const_iterator(std::make_shared<const QList<T>>(toList())); }
    const_iterator end() const { return {}; }

    const std::optional<Predicate>& predicate() const { return m_predicate; }

private:
    std::shared_ptr<ObjectStore> m_store;
    std::optional<Predicate> m_predicate;
};
