#pragma once
// A registry of values under names, one per value type: the menus' dialogs,
// report launchers and screens are each registered by a folder below app and
// found by name without knowing that folder.

#include <QMap>
#include <QString>

namespace session {

template <class Value>
class ByName
{
public:
    // A later registration of the same name replaces the earlier one.
    static void put(const QString& name, Value value) { map().insert(name, std::move(value)); }
    static void remove(const QString& name) { map().remove(name); }
    static bool has(const QString& name) { return map().contains(name); }
    // A copy, so that what it runs may register or replace entries meanwhile;
    // a default value when nothing is registered under the name.
    static Value get(const QString& name) { return map().value(name); }

private:
    static QMap<QString, Value>& map()
    {
        static QMap<QString, Value> values;
        return values;
    }
};

} // namespace session
