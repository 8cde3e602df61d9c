/*
 * Builds a particle system from a layout node: the system comes from its file first, then takes
 * the node's attributes on top.
 */
#include "engine/render/ParticleLayoutReader.h"

#include <string>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodeReader.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

class ParticleLayoutReader : public NodeReader {
 public:
  Node* createNodeWithData(const LayoutNodeData& data) override {
    ParticleSystem* system = ParticleSystem::create(data.getString("file"));
    std::string type = data.getString("positionType", "free");
    system->setPositionType(type == "relative"  ? ParticleSystem::PositionType::Relative
                            : type == "grouped" ? ParticleSystem::PositionType::Grouped
                                                : ParticleSystem::PositionType::Free);
    system->setAutoRemoveOnFinish(data.getBool("autoRemove", false));
    // Comes after create, which has already set a position and anchor, so the layout's properties
    // are applied over those.
    applyNodeProperties(system, data);
    return system;
  }
};

}  // namespace

void registerParticleLayoutReader(LayoutLoader& loader) {
  // Static because the lambda hands out its address for as long as the loader keeps it.
  static ParticleLayoutReader reader;
  loader.registerReader("ParticleReader", [] { return &reader; });
}

}  // namespace engine
