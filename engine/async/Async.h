#pragma once

// Everything of the task library at once.
#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/DelayType.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameLoop.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
#include "engine/async/WithCancellation.h"
