#pragma once
// How a Touchable reads its pointer. The numbers are stored in scene data: keep them.
namespace calmora {

enum class TipoInput { Screen = 0, World = 1 };

enum class SorgenteInput { Both = 0, MouseOnly = 1, TouchOnly = 2 };

}  // namespace calmora
