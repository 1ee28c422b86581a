#include "ApplicationName.h"

#include <sqlite3.h>

namespace db::embedded {

namespace {
void appName(sqlite3_context* ctx, int, sqlite3_value**)
{
    const auto* key = static_cast<const QByteArray*>(sqlite3_user_data(ctx));
    sqlite3_result_text(ctx, key->constData(), int(key->size()), SQLITE_TRANSIENT);
}
} // namespace

void registerApplicationName(sqlite3* db, const QString& key)
{
    // Not marked deterministic: the value belongs to the connection, so no
    // index or stored expression may keep it.
    sqlite3_create_function_v2(db, "app_name", 0, SQLITE_UTF8, new QByteArray(key.toUtf8()), appName, nullptr,
                               nullptr, [](void* p) { delete static_cast<QByteArray*>(p); });
}

} // namespace db::embedded
