#pragma once

// The picture every screen is drawn for; the window letterboxes it.
constexpr float kScreenWidth = 800.f;
constexpr float kScreenHeight = 600.f;
constexpr unsigned kScreenWidthPixels = 800;
constexpr unsigned kScreenHeightPixels = 600;
