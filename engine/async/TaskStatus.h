#pragma once

namespace engine::async {

enum class TaskStatus {
    Pending,
    Succeeded,
    Faulted,   // ended with an error other than a cancellation
    Canceled,  // ended with an OperationCanceledException
};

}  // namespace engine::async
