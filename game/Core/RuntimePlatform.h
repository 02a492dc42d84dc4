#pragma once

// The platform the application runs on, as build labels and platform rules need it.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
