/*
 * Converts between quaternions and angles in degrees, using half angles as unit quaternions need.
 * Euler and EulerAngles must keep the same axis order, or a round trip would change the rotation.
 */
#include "engine/Math.h"

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Euler angles apply z, then x, then y, as the game expects of its engine.
    float cx = std::cos(xDeg * Mathf::Deg2Rad / 2), sx = std::sin(xDeg * Mathf::Deg2Rad / 2);
    float cy = std::cos(yDeg * Mathf::Deg2Rad / 2), sy = std::sin(yDeg * Mathf::Deg2Rad / 2);
    float cz = std::cos(zDeg * Mathf::Deg2Rad / 2), sz = std::sin(zDeg * Mathf::Deg2Rad / 2);
    Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    const float half = deg * Mathf::Deg2Rad / 2, s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler() above (y * x * z order).
    float sinX = 2 * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin gives not-a-number.
    sinX = Mathf::Clamp(sinX, -1, 1);
    float ex = std::asin(sinX);
    float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    auto wrap = [](float deg) {
        while (deg < 0) deg += 360;
        while (deg >= 360) deg -= 360;
        return deg;
    };
    // Each angle ends in 0 to 360, so -90 reads 270. The triple may differ from the one given to
    // Euler: (120, 0, 0) comes back as about (60, 180, 180), the same rotation.
    return {wrap(ex * Mathf::Rad2Deg), wrap(ey * Mathf::Rad2Deg), wrap(ez * Mathf::Rad2Deg)};
}

} // namespace engine
