#pragma once

namespace engine::di {

// The collaborators a type takes in its constructor, declared once on the type:
//     using Inject = engine::di::Args<GlobalGameEventBus*, PlayerSave*>;
// Each entry is a pointer or a reference to a registered contract.
template <class... Ts>
struct Args {};

}  // namespace engine::di
