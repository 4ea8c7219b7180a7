#pragma once

namespace engine {}
