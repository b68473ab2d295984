#pragma once
// Every template of the traps and monsters, registered at once: the bombs, the rocket, the sky
// traps' projectiles and effects, and the monsters' energy balls. Templates are built the first
// time a trap copies one, so registering them costs nothing until then.

namespace platform {
class Resources;
}

namespace content {

/// Registers the templates of every trap and monster with `resources`.
void RegisterTrapModels(platform::Resources& resources);

}  // namespace content
