/*
 * Keeps the process-wide interceptor behind a mutex and hands out shared pointers, so a hook that
 * is replaced lives on while a caller still holds it.
 */
#include "Interceptor.h"

#include <mutex>

namespace db {
namespace {
std::mutex g_mutex;
std::shared_ptr<StatementInterceptor> g_interceptor;
}

void setStatementInterceptor(std::shared_ptr<StatementInterceptor> interceptor)
{
    std::lock_guard lock(g_mutex);
    g_interceptor = std::move(interceptor);
}

std::shared_ptr<StatementInterceptor> statementInterceptor()
{
    std::lock_guard lock(g_mutex);
    return g_interceptor;
}

} // namespace db
