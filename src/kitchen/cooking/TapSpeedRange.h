#pragma once

/// How fast the cook station is being tapped.
enum class TapSpeedRange { Slow, Medium, Fast };
