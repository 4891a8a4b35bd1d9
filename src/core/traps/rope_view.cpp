/*
 * A rope is a row of hinged nodes drawn as a line, and a cut splits it in two. `Cut` drops the
 * sphere, frees the nodes from the sphere up to the cut, and shares the points out between two
 * line renderers. After that `Update` redraws the falling piece.
 */
#include "core/traps/rope_view.h"

#include "core/shooting/arrow_view.h"
#include "core/traps/spiky_sphere_view.h"

namespace Core::Traps {

ENGINE_COMPONENT(RopeNodeView);

void RopeNodeView::Read(Engine::AssetReader& in) {
  in("_joint", Joint);
  in("_recoil", _recoil);
}

void RopeNodeView::BreakLoose() {
  Joint->DestroyComponent();
  // A node without a body only loses its joint.
  if (auto* body = Owner().Get<Engine::Rigidbody>()) body->SetVelocity(_recoil);
}

ENGINE_COMPONENT(RopeView);

void RopeView::Read(Engine::AssetReader& in) {
  BaseTrapView::Read(in);
  in("_connectedSpikySphere", _connectedSpikySphere);
  in("_lineRenderer", _lineRenderer);
  in("_cutedLineRenderer", _cutedLineRenderer);
  in("_nodes", _nodes);
  if (_nodes.empty()) in.Fail("_nodes", "a rope needs at least one node");
}

void RopeView::Update(float) {
  if (_isCutted) _cutedLineRenderer->Points = NodePositions(0, _cuttedNodeId + 1);
}

void RopeView::OnTriggerEnter(Engine::Collider& other) {
  const Shooting::ArrowView* arrow = ArrowOf(other);
  if (arrow && _connectedSpikySphere) Cut(arrow->Owner().Position());
}

void RopeView::TakeHit(const Characters::HitData&, Engine::Vec2) {
  // This hit brings no position, so the cut is made at the node next to the sphere.
  if (!_isCutted) Cut(_nodes.front()->Owner().Position());
}

void RopeView::Cut(Engine::Vec2 point) {
  OnTrapActivate.Raise(*this);
  if (_connectedSpikySphere) _connectedSpikySphere->Drop();
  // Keeps a later arrow from cutting the rope again.
  _connectedSpikySphere = nullptr;

  const auto nearest = std::ranges::min_element(
      _nodes, {}, [&](const RopeNodeView* node) { return glm::distance(node->Owner().Position(), point); });
  // With 5 nodes and the nearest at index 2, nodes 0 to 2 break loose and 3 and 4 stay on the old
  // line.
  _cuttedNodeId = nearest - _nodes.begin();
  for (std::size_t index = 0; index <= _cuttedNodeId; ++index) _nodes[index]->BreakLoose();
  _isCutted = true;

  _cutedLineRenderer->Points = NodePositions(0, _cuttedNodeId + 1);
  _lineRenderer->Points = NodePositions(_cuttedNodeId + 1, _nodes.size());
}

std::vector<Engine::Vec2> RopeView::NodePositions(std::size_t begin, std::size_t end) const {
  std::vector<Engine::Vec2> positions;
  for (std::size_t index = begin; index < end; ++index) positions.push_back(_nodes[index]->Owner().Position());
  return positions;
}

}  // namespace Core::Traps
