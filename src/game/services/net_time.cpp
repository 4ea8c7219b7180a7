#include "game/services/net_time.h"

namespace game {

NetTime& NetTime::Instance() {
  if (!ins) {
    Object& object = Object::Create("NetTime");
    object.KeepAcrossScenes();
    ins = object.Add<NetTime>();
  }
  return *ins;
}

}  // namespace game
