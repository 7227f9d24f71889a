#include "scene/Node.h"

#include "scene/Scene2DGlobals.h"

namespace Quillane::Player::Scene2DNodes {

Node::Node(std::string_view id) : internedId_(Scene2DGlobals::Current().ids.Intern(id, true)) {}

}  // namespace Quillane::Player::Scene2DNodes
