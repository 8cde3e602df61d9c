#pragma once

namespace engine {

class LayoutLoader;

// Registers the readers of the engine's own node types.
void registerBuiltinReaders(LayoutLoader& loader);

}  // namespace engine
