#pragma once

#include <vector>

#include "core/traps/base_trap_view.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/line_renderer.h"

namespace Core::Traps {

class SpikySphereView;

/// One link of a rope, hinged to the one above it.
class RopeNodeView : public Engine::Component {
 public:
  Engine::Ref<Engine::HingeJoint> Joint;

  void Read(Engine::AssetReader& in) override;

  void BreakLoose();

 private:
  Engine::Vec2 _recoil{0};  // the velocity with which it leaves; with none, the cut piece would drop like a rod
};

/// Holds a sphere until it is cut. An arrow cuts it in passing, and the links below the cut fall apart.
class RopeView : public BaseTrapView {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnCreate() override { _lineRenderer->Points = NodePositions(0, _nodes.size()); }
  void Update(float deltaTime) override;
  void OnTriggerEnter(Engine::Collider& other) override;

  void TakeHit(const Characters::HitData& hitData, Engine::Vec2 hitForceVector) override;

 private:
  void Cut(Engine::Vec2 point);
  std::vector<Engine::Vec2> NodePositions(std::size_t begin, std::size_t end) const;

  Engine::Ref<SpikySphereView> _connectedSpikySphere;
  Engine::Ref<Engine::LineRenderer> _lineRenderer;
  Engine::Ref<Engine::LineRenderer> _cutedLineRenderer;
  std::vector<Engine::Ref<RopeNodeView>> _nodes;  // from the sphere up; never empty
  bool _isCutted = false;
  std::size_t _cuttedNodeId = 0;
};

}  // namespace Core::Traps
