#pragma once

#include "common/AppServices.h"
#include "platform/core/MessageService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The naming rules the attribute and population name lists share. A list holds owned objects
// with GetName(); names are code page 932 and compared byte for byte.

// Whether an entry of the list carries the name.
template <class T>
bool ListHasName(const std::vector<std::unique_ptr<T>> &list, const std::string &name)
{
    for (const auto &entry : list) {
        if (entry->GetName() == name)
            return true;
    }
    return false;
}

// How many entries carry the name.
template <class T>
int CountListName(const std::vector<std::unique_ptr<T>> &list, const std::string &name)
{
    int count = 0;
    for (const auto &entry : list) {
        if (entry->GetName() == name)
            ++count;
    }
    return count;
}

// `base` followed by the first k of 1 to `limit` (in decimal) that no entry carries; `base`
// followed by limit + 1 when all are taken (a list at its limit has no room for a new entry).
template <class T>
std::string MakeUniqueListName(const std::vector<std::unique_ptr<T>> &list, const std::string &base,
                               int limit)
{
    for (int k = 1; k <= limit; ++k) {
        const std::string candidate = base + std::to_string(k);
        if (!ListHasName(list, candidate))
            return candidate;
    }
    return base + std::to_string(limit + 1);
}

// A list of owned objects (not owned itself) with a current index, -1 for none: the part the
// attribute and population name lists share. Every operation on a detached cursor does nothing.
template <class T> class NameListCursor
{
public:
    using List = std::vector<std::unique_ptr<T>>;

    // Works on `list` (it must outlive the cursor or be detached); no entry current.
    void Attach(List *list)
    {
        m_list = list;
        m_current = -1;
    }
    List *GetList() const { return m_list; }
    int GetCount() const { return m_list ? static_cast<int>(m_list->size()) : 0; }
    int GetCurrent() const { return m_current; }
    // An index outside the list makes none current.
    void SetCurrent(int index) { m_current = index >= 0 && index < GetCount() ? index : -1; }
    // The entry at k; null outside the list.
    T *GetAt(int k) const
    {
        return k >= 0 && k < GetCount() ? (*m_list)[static_cast<std::size_t>(k)].get() : nullptr;
    }
    T *GetCurrentEntry() const { return GetAt(m_current); }
    bool HasName(const std::string &name) const { return m_list && ListHasName(*m_list, name); }
    int CountName(const std::string &name) const
    {
        return m_list ? CountListName(*m_list, name) : 0;
    }

protected:
    // Appends the entry; returns its index.
    int append(std::unique_ptr<T> entry)
    {
        m_list->push_back(std::move(entry));
        return GetCount() - 1;
    }
    void eraseCurrent() { m_list->erase(m_list->begin() + m_current); }
    // Swaps the current entry with the one `delta` places away, which becomes current; returns
    // the new index. The caller has checked both indexes.
    int moveCurrent(int delta)
    {
        const auto i = static_cast<std::size_t>(m_current);
        const auto j = static_cast<std::size_t>(m_current + delta);
        std::swap((*m_list)[i], (*m_list)[j]);
        m_current += delta;
        return m_current;
    }
    // The question "<name> を削除しますか？" (No the default); true on Yes.
    static bool askDelete(const std::string &name)
    {
        return AskYesNoDefaultNo(name + " を削除しますか？") == IDYES;
    }

private:
    List *m_list = nullptr;
    int m_current = -1;
};
