#pragma once

namespace engine {

class LayoutLoader;

// Lets layout files hold particle systems: registers "ParticleReader" for nodes of type
// "Particle", with the attributes `file` (the particle file), `positionType` (`free`, the
// default, `relative` or `grouped`) and `autoRemove` (bool, default false), besides a node's own.
void registerParticleLayoutReader(LayoutLoader& loader);

}  // namespace engine
