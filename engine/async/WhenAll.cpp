/*
 * Awaits the tasks one after another in list order and holds the first error back until the last
 * one has ended.
 */
#include "engine/async/WhenAll.h"

namespace engine::async {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

}  // namespace engine::async
