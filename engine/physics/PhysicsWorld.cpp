/*
 * Runs a Bullet dynamics world behind the engine's colliders, bodies and joints. Each registered
 * component gets a heap entry that holds its Bullet objects, and the component's entry_ points
 * back to it. Solid colliders join the compound shape of the nearest body above them; triggers and
 * colliders without a body get an object of their own. FixedStep copies moved transforms in, steps
 * Bullet, writes active bodies back and then reports touches that began or ended. Ray queries run
 * the same transform sync first.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

namespace engine {

namespace physics_detail {

struct BodyEntry;

// a pose without scale: where a shape or body stands
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The comparison is exact: any difference makes SyncBody treat the object as moved from
    // outside and put the body at the transform's pose.
    bool operator==(const Pose& other) const { return position == other.position && rotation == other.rotation; }
};

// An attached collider is in one of two states: inCompound, where body->children lists it and
// object is null, or standalone, where object is in the world. The fields layer, isTrigger and
// body are copies taken when it was attached; SyncCollider compares them with the live component
// to notice a change.
struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    // Declared before object, so on destruction the collision object goes before the shape it
    // points to.
    std::unique_ptr<btCollisionShape> shape;
    // The key, scale and onBody switch record what the shape was built from; when they no longer
    // fit the collider, a new shape is due.
    std::size_t shapeKey = 0;
    glm::vec3 shapeScale{1.0f};
    bool shapeOnBody = false;
    BodyEntry* body = nullptr;                 // the body it moves with
    bool inCompound = false;                   // one of the body's shapes (solid colliders on a body)
    std::unique_ptr<btCollisionObject> object; // its own object: static colliders and triggers
    Pose pose;                                 // last pose given to Bullet (world, or in the body's frame)
    int layer = 0;
    bool isTrigger = false;
};

// A null constraint means the joint is waiting for its bodies, and each body rebuild tries again.
// The pointers a and b are set only while the constraint exists; b stays null for a joint fixed to
// the world.
struct JointEntry {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
};

// The btRigidBody is kept through every rebuild, which is how velocities survive one. Members are
// declared so that it is destroyed before the motion state and the shapes it points to.
struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    btSphereShape placeholder{0.05f};  // the shape of a body without solid colliders: it touches nothing
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    // Position i here is child shape i of the compound, which lets Resolve turn a Bullet child
    // index into a collider. A change to the list has to be followed by RebuildBody to keep the
    // two in step.
    std::vector<ColliderEntry*> children;  // in the compound's order
    Pose pose;                             // last pose given to or taken from Bullet
    int layer = 0;
};

// what a collision object stands for
enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

}  // namespace physics_detail

using namespace physics_detail;

namespace {

constexpr float kFarRay = 100000.0f;     // "unlimited" rays end this far away
constexpr float kMinScale = 1e-4f;        // shapes never shrink to nothing
constexpr float kTouching = 0.001f;       // contact points this close count as touching

Pose WorldPose(const Transform& t) { return {t.position(), t.rotation()}; }

// where a collider's shape stands and how its object is scaled
struct ShapeFrame {
    Pose pose;
    glm::vec3 scale{1.0f};
};
ShapeFrame FrameOf(const Collider& c) {
    // the scale is the product of the local ones (exact, so a turning body never looks rescaled)
    const Transform& t = *c.transform();
    // Mirrored and flat scales are made usable: (-2, 0, 1) becomes (2, 0.0001, 1).
    return {{t.TransformPoint(c.center), t.rotation()}, glm::max(glm::abs(t.lossyScale()), glm::vec3(kMinScale))};
}
Pose ShapePose(const Collider& c) { return FrameOf(c).pose; }
// Expresses child in the unscaled frame of parent: for an unrotated parent at (1, 0, 0), a child
// at (3, 0, 0) comes out at (2, 0, 0). Scale plays no part because the shapes already contain it.
Pose Relative(const Pose& parent, const Pose& child) {
    const glm::quat inverse = glm::inverse(parent.rotation);
    return {inverse * (child.position - parent.position), inverse * child.rotation};
}
float Radians(float degrees) { return degrees * 0.01745329252f; }

// a frame at a world point whose chosen column points along the world axis
btTransform FrameAlong(const glm::vec3& point, const glm::vec3& axis, int column) {
    // An axis of almost no length falls back to x. The helper must not be parallel to a, or the
    // cross product would vanish, so it changes from y to x when a lies within about 26 degrees of
    // the y axis.
    glm::vec3 a = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec3 helper = std::abs(a.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec3 b = glm::normalize(glm::cross(helper, a));
    glm::vec3 c = glm::cross(a, b);
    glm::mat3 basis;
    // The three vectors are placed in cyclic order, which keeps the basis right-handed for each
    // choice of column; quat_cast needs a pure rotation. For axis (0, 1, 0) and column 2, b is (0,
    // 0, 1) and goes to column 0, and c is (1, 0, 0) and goes to column 1.
    basis[column] = a;
    basis[(column + 1) % 3] = b;
    basis[(column + 2) % 3] = c;
    return ToBt(point, glm::quat_cast(basis));
}

// the collider a collision object (and, for a body, its child shape) stands for
ColliderEntry* Resolve(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    auto* body = static_cast<BodyEntry*>(object->getUserPointer());
    // A body that has only its placeholder sphere stands for no collider.
    if (body->children.empty()) return nullptr;
    // When there is no usable child index, such as -1 from a ray hit without shape info, the first
    // collider answers for the body.
    if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) return body->children.front();
    return body->children[static_cast<std::size_t>(childIndex)];
}

}  // namespace

// Declaration order matters: the world is built after the configuration, dispatcher, broadphase
// and solver it borrows, and the entries, declared later, are destroyed before it. The destructor
// therefore takes their objects out of the world by hand first.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // Entries are held by pointer so that their addresses, stored in entry_ and in Bullet's user
    // pointers, stay the same when a vector grows.
    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in the order they were enabled
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::vector<std::unique_ptr<JointEntry>> joints;
    // Colliders and bodies draw from the same counter and numbers are not reused, so a collider
    // that is disabled and enabled again counts as a new one in ReportContacts.
    std::uint64_t nextSerial = 1;
    // Bit n of layerMasks[m] lets layer m meet layer n. Objects index it directly with their
    // layer, which has to be within 0..31.
    std::array<int, LayerMask::kLayerCount> layerMasks;

    // A copy of the contact as it was when it began. The tags are stored because the end may be
    // reported when a collider can no longer be asked for its own.
    struct Touch {
        Ref<Collider> a, b;
        std::string tagA, tagB;
        bool isTrigger = false;
        glm::vec3 pointA{0.0f}, pointB{0.0f}, normalOnB{0.0f};
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> touching;  // by the two serials, low first

    Impl() {
        // Each layer meets all layers, itself included, until IgnoreLayerCollision clears bits.
        layerMasks.fill(~0);
        // the bounds of what moves are brought up to date where it moves
        world.setForceUpdateAllAabbs(false);
    }

    ~Impl() {
        // Constraints go first because they refer to the rigid bodies removed below.
        for (auto& j : joints) RemoveConstraint(*j);
        for (auto& c : colliders)
            if (c->object) world.removeCollisionObject(c->object.get());
        for (auto& b : bodies)
            if (b->body) world.removeRigidBody(b->body.get());
    }

    // --- finding

    BodyEntry* BodyFor(const Collider& collider) const {
        // Climbs from the collider's own object to the nearest registered Rigidbody. One without
        // an entry is passed over, so a body higher up can take the collider.
        for (Transform* t = collider.transform(); t; t = t->parent())
            if (Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->entry_) return body->entry_;
        return nullptr;
    }

    static int GroupOf(int layer) { return LayerMask::Of(layer); }

    // --- shapes

    void BuildShape(ColliderEntry& e, bool onBody) {
        e.shapeScale = FrameOf(*e.collider).scale;
        e.shapeKey = e.collider->ShapeKey();
        e.shapeOnBody = onBody;
        e.shape = e.collider->CreateShape(e.shapeScale, onBody);
    }

    // --- colliders on their own

    void AddStandalone(ColliderEntry& e) {
        // A shape made for a body's compound is not reused here, since CreateShape may answer
        // differently: MeshCollider gives a hull for a body and triangles otherwise.
        if (!e.shape || e.shapeOnBody) BuildShape(e, false);
        e.pose = ShapePose(*e.collider);
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setWorldTransform(ToBt(e.pose.position, e.pose.rotation));
        // a trigger carried by a body meets static colliders as the body would; two static
        // colliders never meet, so they sleep and Bullet does not compare them
        int flags = e.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (e.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(flags);
        e.object->forceActivationState(e.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        // Resolve uses this pair to get from a hit or contact back to the entry; the index tells
        // which type the pointer has.
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kColliderObject);
        world.addCollisionObject(e.object.get(), GroupOf(e.layer), layerMasks[static_cast<std::size_t>(e.layer)]);
    }

    void RemoveStandalone(ColliderEntry& e) {
        if (!e.object) return;
        world.removeCollisionObject(e.object.get());
        e.object.reset();
    }

    // Reads the layer, trigger switch and owning body afresh and picks one of the two states from
    // them. The entry must be detached beforehand, or the body would list it twice.
    void Attach(ColliderEntry& e) {
        e.layer = e.collider->gameObject()->layer();
        e.isTrigger = e.collider->isTrigger;
        e.body = BodyFor(*e.collider);
        e.inCompound = e.body && !e.isTrigger;
        if (e.inCompound) {
            e.body->children.push_back(&e);
            RebuildBody(*e.body);
        } else {
            AddStandalone(e);
        }
    }

    // Leaves the entry in neither state but keeps its shape, so the caller can attach it again or
    // erase it. The old body is rebuilt after its list has changed; the new compound no longer
    // points to the shape, which the caller may then free.
    void Detach(ColliderEntry& e) {
        if (e.inCompound && e.body) {
            auto& list = e.body->children;
            list.erase(std::remove(list.begin(), list.end(), &e), list.end());
            e.inCompound = false;
            BodyEntry* body = e.body;
            e.body = nullptr;
            RebuildBody(*body);
        } else {
            RemoveStandalone(e);
            e.body = nullptr;
        }
    }

    // --- bodies

    void RemoveConstraint(JointEntry& j) {
        // The joint's entry stays in the list with a null constraint, which marks it as pending.
        if (!j.constraint) return;
        world.removeConstraint(j.constraint.get());
        j.constraint.reset();
        j.a = j.b = nullptr;
    }

    void RemoveConstraintsOf(BodyEntry& b) {
        for (auto& j : joints)
            if (j->a == &b || j->b == &b) RemoveConstraint(*j);
    }

    // Puts the body into the world afresh with its current colliders and switches.
    void RebuildBody(BodyEntry& b) {
        Rigidbody& rb = *b.rigidbody;
        // Joints on this body are made again by CreatePendingConstraints at the end, once the body
        // is back in the world.
        RemoveConstraintsOf(b);
        // Bullet sorts a body by its group, mask and static state when it is added, so it leaves
        // the world before these change.
        if (b.body) world.removeRigidBody(b.body.get());

        b.pose = WorldPose(*rb.transform());
        b.layer = rb.gameObject()->layer();
        b.compound = std::make_unique<btCompoundShape>();
        for (ColliderEntry* child : b.children) {
            // Shapes already built for a body are reused, so changing one collider does not
            // rebuild its siblings' shapes.
            if (!child->shape || !child->shapeOnBody) BuildShape(*child, true);
            child->pose = Relative(b.pose, ShapePose(*child->collider));
            b.compound->addChildShape(ToBt(child->pose.position, child->pose.rotation), child->shape.get());
        }
        btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(&b.placeholder) : b.compound.get();

        const bool kinematic = rb.isKinematic();
        // Bullet takes mass 0 to mean immovable. That suits a kinematic body, and the floor of
        // 1e-4 keeps a dynamic one from ending up there.
        const float mass = kinematic ? 0.0f : std::max(rb.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        // Without solid colliders the placeholder sphere supplies the inertia, so the body can
        // still turn: mass 10 and radius 0.05 give 0.4 * 10 * 0.0025 = 0.01 about each axis.
        if (!kinematic) shape->calculateLocalInertia(mass, inertia);
        const btTransform pose = ToBt(b.pose.position, b.pose.rotation);
        // Only the first build starts from the velocities stored in the Rigidbody, where Remove
        // saved them if the body was registered before. Later rebuilds change the existing
        // btRigidBody and leave its velocities alone unless it is kinematic.
        if (!b.body) {
            b.motion = std::make_unique<btDefaultMotionState>(pose);
            b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, b.motion.get(), shape, inertia));
            b.body->setUserPointer(&b);
            b.body->setUserIndex(kBodyObject);
            b.body->setLinearVelocity(ToBt(rb.velocity_));
            b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
        } else {
            b.body->setCollisionShape(shape);
            b.body->setMassProps(mass, inertia);
        }
        // The motion state, world and interpolation transforms are set together, so Bullet sees a
        // placement and not a movement from the old pose. The world inertia depends on the
        // rotation and is updated after them.
        b.motion->setWorldTransform(pose);
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.body->updateInertiaTensor();
        // Unity-like drag numbers: 0 is none, large values stop the body quickly
        b.body->setDamping(rb.drag / (1.0f + rb.drag), rb.angularDrag / (1.0f + rb.angularDrag));

        // The static flag already follows from the mass, set by setMassProps, so only the
        // kinematic bit is handled here and the rest is kept.
        int flags = b.body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.body->setCollisionFlags(flags);
        if (kinematic) {
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
            // Zero mass marks the body as static, and addRigidBody sends static bodies to sleep.
            // This state, set beforehand, resists that and keeps Bullet following the kinematic
            // body.
            b.body->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            b.body->forceActivationState(ACTIVE_TAG);
            b.body->activate(true);
        }
        const bool gravity = rb.useGravity() && !kinematic;
        // The flag has to be in place before addRigidBody, which gives world gravity to dynamic
        // bodies without it and would undo the zero vector set below.
        b.body->setFlags(gravity ? (b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY));
        b.body->setGravity(gravity ? world.getGravity() : btVector3(0, 0, 0));

        // With group and mask 0 the placeholder pairs with nothing, and RayHits::needsCollision
        // turns it away by its zero group.
        const int group = b.children.empty() ? 0 : GroupOf(b.layer);
        const int mask = b.children.empty() ? 0 : layerMasks[static_cast<std::size_t>(b.layer)];
        world.addRigidBody(b.body.get(), group, mask);
        CreatePendingConstraints();
    }

    // --- joints

    BodyEntry* BodyOf(const Rigidbody* rb) const { return rb ? rb->entry_ : nullptr; }

    void CreateConstraint(JointEntry& j) {
        Joint& joint = *j.joint;
        BodyEntry* a = BodyOf(joint.gameObject()->GetComponent<Rigidbody>());
        BodyEntry* b = BodyOf(joint.connectedBody.Get());
        // The joint stays pending if a body it needs is not registered or has no btRigidBody yet.
        // The latter can happen while Add(Rigidbody*) detaches colliders, which rebuilds their old
        // owner before the new body is built. A null connectedBody is allowed and ties the joint
        // to the world.
        if (!a || !a->body || (joint.connectedBody && (!b || !b->body)) || a == b) return;

        const glm::vec3 worldAnchor = joint.transform()->TransformPoint(joint.anchor);
        const glm::vec3 worldAxis = joint.transform()->TransformDirection(joint.axis);
        // the hinge turns about the frame's z, the cone twists about its x
        const int column = joint.kind == Joint::Kind::Hinge ? 2 : 0;
        const btTransform frame = FrameAlong(worldAnchor, worldAxis, column);
        // Both local frames come from one world frame, so they coincide at creation and the
        // bodies' relative pose at that moment becomes the joint's zero. Without a second body,
        // frameB is the world frame itself.
        const btTransform frameA = a->body->getWorldTransform().inverse() * frame;
        btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
        const btTransform frameB = b ? b->body->getWorldTransform().inverse() * frame : frame;

        switch (joint.kind) {
            case Joint::Kind::Fixed:
                j.constraint = std::make_unique<btFixedConstraint>(*a->body, bodyB, frameA, frameB);
                break;
            case Joint::Kind::Hinge: {
                auto hinge = std::make_unique<btHingeConstraint>(*a->body, bodyB, frameA, frameB);
                hinge->setLimit(Radians(joint.lowLimit), Radians(joint.highLimit));
                j.constraint = std::move(hinge);
                break;
            }
            case Joint::Kind::Cone: {
                auto cone = std::make_unique<btConeTwistConstraint>(*a->body, bodyB, frameA, frameB);
                // The same limit is used for both swing directions, which makes the cone round.
                cone->setLimit(Radians(joint.swingLimit), Radians(joint.swingLimit), Radians(joint.twistLimit));
                j.constraint = std::move(cone);
                break;
            }
        }
        j.a = a;
        j.b = b;
        // Bullet's flag has the opposite sense of enableCollision: true turns off contacts between
        // the linked bodies.
        world.addConstraint(j.constraint.get(), !joint.enableCollision);
    }

    void CreatePendingConstraints() {
        for (auto& j : joints)
            if (!j->constraint) CreateConstraint(*j);
    }

    // --- poses

    void SyncBody(BodyEntry& b) {
        Rigidbody& rb = *b.rigidbody;
        // The rebuild adds the body under its new group and mask and also takes the current pose,
        // so nothing is left to sync.
        if (rb.gameObject()->layer() != b.layer) {
            RebuildBody(b);
            return;
        }
        const Pose now = WorldPose(*rb.transform());
        // WriteBack stores the pose it wrote, so a difference means that something else moved the
        // object. Returning here also lets a resting body stay asleep.
        if (now == b.pose) return;
        b.pose = now;
        const btTransform t = ToBt(now.position, now.rotation);
        if (rb.isKinematic()) {
            // the motion state gives Bullet the kinematic body's velocity for the next step
            b.motion->setWorldTransform(t);
            // The interpolation transform is left at the old pose on purpose: Bullet works out the
            // velocity from the difference between it and the new one.
            b.body->setWorldTransform(t);
        } else {
            // Moving a dynamic body through its transform is a teleport: the interpolation pose
            // jumps along, the velocity is kept, and the body is woken so that it reacts to its
            // new surroundings.
            b.body->setWorldTransform(t);
            b.body->setInterpolationWorldTransform(t);
            b.motion->setWorldTransform(t);
            b.body->activate(true);
        }
        // The step refreshes the bounds of active objects only, and a ray query may come before
        // the next step.
        world.updateSingleAabb(b.body.get());
    }

    void SyncCollider(ColliderEntry& e) {
        Collider& c = *e.collider;
        // Any of these changes can move the collider to the other state or to another body, so it
        // is detached and attached anew. Its shape is freed in between, after Detach has taken it
        // out of Bullet and before Attach builds the next one.
        if (c.isTrigger != e.isTrigger || c.gameObject()->layer() != e.layer || BodyFor(c) != e.body) {
            Detach(e);
            e.shape.reset();
            Attach(e);
            return;
        }
        const ShapeFrame frame = FrameOf(c);
        // ShapeKey is not given the scale, so the scale is compared by itself.
        if (c.ShapeKey() != e.shapeKey || frame.scale != e.shapeScale) {
            if (e.inCompound) {
                // The null shape tells RebuildBody to build this one again.
                e.shape.reset();
                RebuildBody(*e.body);
            } else {
                RemoveStandalone(e);
                e.shape.reset();
                AddStandalone(e);
            }
            return;
        }
        if (e.inCompound) {
            // Relies on SyncTransforms handling bodies first: against an outdated body pose, a
            // collider carried along by its body would seem to have shifted within it.
            const Pose local = Relative(e.body->pose, frame.pose);
            if (local == e.pose) return;
            e.pose = local;
            const auto index = std::find(e.body->children.begin(), e.body->children.end(), &e) - e.body->children.begin();
            e.body->compound->updateChildTransform(static_cast<int>(index), ToBt(local.position, local.rotation), true);
            world.updateSingleAabb(e.body->body.get());
        } else {
            const Pose& now = frame.pose;
            if (now == e.pose) return;
            e.pose = now;
            e.object->setWorldTransform(ToBt(now.position, now.rotation));
            world.updateSingleAabb(e.object.get());
        }
    }

    void WriteBack() {
        for (auto& b : bodies) {
            Rigidbody& rb = *b->rigidbody;
            // Kinematic bodies follow their transforms and not the other way round, and Bullet
            // does not move sleeping ones.
            if (rb.isKinematic() || !b->body->isActive()) continue;
            const btTransform& t = b->body->getWorldTransform();
            rb.transform()->SetPosition(ToGlm(t.getOrigin()));
            rb.transform()->SetRotation(ToGlm(t.getRotation()));
            // read back, so the next sync sees no one else moved it
            b->pose = WorldPose(*rb.transform());
        }
    }

    // --- contacts

    void ReportContacts() {
        // Collects the pairs that touch after this step and compares them with those of the last
        // report: a key found only in now has begun, one found only in touching has ended.
        std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> now;
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            for (int k = 0; k < manifold->getNumContacts(); ++k) {
                const btManifoldPoint& point = manifold->getContactPoint(k);
                // Bullet also keeps points that are slightly apart. One at 0.0005 counts, one at
                // 0.01 does not, and penetration counts because its distance is negative.
                if (point.getDistance() > kTouching) continue;
                ColliderEntry* a = Resolve(manifold->getBody0(), point.m_index0);
                ColliderEntry* b = Resolve(manifold->getBody1(), point.m_index1);
                if (!a || !b || a == b) continue;
                glm::vec3 pointA = ToGlm(point.getPositionWorldOnA());
                glm::vec3 pointB = ToGlm(point.getPositionWorldOnB());
                glm::vec3 normalOnB = ToGlm(point.m_normalWorldOnB);
                // Bullet may name the two objects in either order, so the pair is sorted by serial
                // to get one key: 7 and 3 are filed as (3, 7). The points change places along with
                // the colliders, and the normal is turned round to match.
                if (a->serial > b->serial) {
                    std::swap(a, b);
                    std::swap(pointA, pointB);
                    normalOnB = -normalOnB;
                }
                const auto key = std::make_pair(a->serial, b->serial);
                // A pair gets one entry however many points it has; the first that qualifies
                // speaks for the others.
                if (now.count(key)) continue;
                auto old = touching.find(key);
                if (old != touching.end()) {
                    // A lasting touch keeps its first record, so the exit event carries the tags,
                    // points and normal from the moment it began.
                    now.emplace(key, old->second);
                    continue;
                }
                now.emplace(key, Touch{a->collider, b->collider, a->collider->gameObject()->tag(),
                                       b->collider->gameObject()->tag(), a->isTrigger || b->isTrigger, pointA, pointB,
                                       normalOnB});
            }
        }
        // Events are copied out and touching is replaced before the first handler runs, so
        // handlers that add or remove colliders do not disturb these loops. Beginnings are
        // delivered before endings, each group in serial order.
        std::vector<std::pair<Touch, bool>> events;  // the touch and whether it began
        for (const auto& [key, touch] : now)
            if (!touching.count(key)) events.emplace_back(touch, true);
        for (const auto& [key, touch] : touching)
            if (!now.count(key)) events.emplace_back(touch, false);
        touching = std::move(now);
        for (const auto& [touch, began] : events) Deliver(touch, began);
    }

    static void Deliver(const Touch& touch, bool began) {
        // Each side is told about the other, with the contact point on itself and a normal that
        // points towards it, hence the changed sign for b. The second collider is looked up only
        // after the first one's handlers have run, since they may have removed it.
        const auto body = [](const Ref<Collider>& c) { return Ref<Rigidbody>(c ? c->attachedRigidbody() : nullptr); };
        if (Collider* a = touch.a.Get()) {
            const Contact contact{touch.b, body(touch.b), touch.tagB, touch.isTrigger, touch.pointA, touch.normalOnB};
            (began ? a->OnContactEnter : a->OnContactExit).Invoke(contact);
        }
        if (Collider* b = touch.b.Get()) {
            const Contact contact{touch.a, body(touch.a), touch.tagA, touch.isTrigger, touch.pointB, -touch.normalOnB};
            (began ? b->OnContactEnter : b->OnContactExit).Invoke(contact);
        }
    }
};

// --- the module

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { impl_->world.setGravity(physics_detail::ToBt(gravity_)); }

// Components may outlive the world. With entry_ cleared, a later Remove returns at once and does
// not reach for a freed entry.
PhysicsWorld::~PhysicsWorld() {
    for (auto& c : impl_->colliders) c->collider->entry_ = nullptr;
    for (auto& b : impl_->bodies) b->rigidbody->entry_ = nullptr;
    for (auto& j : impl_->joints) j->joint->entry_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    Engine& engine = Engine::Current();
    if (auto* world = engine.GetSystem<PhysicsWorld>()) return *world;
    return engine.AddSystem<PhysicsWorld>();
}

// Never adds a world, unlike Get, and also works when there is no current engine; callers must
// expect null.
PhysicsWorld* PhysicsWorld::Find() { return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr; }

void PhysicsWorld::FixedStep(float dt) {
    SyncTransforms();
    // With 0 substeps Bullet advances by dt in one step, without its own time accumulator.
    // Contacts are reported after WriteBack, so handlers find the transforms of the finished step.
    impl_->world.stepSimulation(dt, 0);
    impl_->WriteBack();
    impl_->ReportContacts();
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->entry_) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    entry->serial = impl_->nextSerial++;
    collider->entry_ = entry.get();
    ColliderEntry& e = *entry;
    impl_->colliders.push_back(std::move(entry));
    impl_->Attach(e);
}

void PhysicsWorld::Remove(Collider* collider) {
    ColliderEntry* e = collider->entry_;
    if (!e) return;
    // No exit event is sent from here. Touches of this collider stay in the touching map and end
    // in the next ReportContacts.
    impl_->Detach(*e);
    collider->entry_ = nullptr;
    auto& list = impl_->colliders;
    list.erase(std::remove_if(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; }), list.end());
}

void PhysicsWorld::Add(Rigidbody* body) {
    if (body->entry_) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = body;
    entry->serial = impl_->nextSerial++;
    body->entry_ = entry.get();
    BodyEntry& b = *entry;
    impl_->bodies.push_back(std::move(entry));
    // colliders below that now move with this body leave their old owner
    std::vector<ColliderEntry*> moving;
    // The new entry_ is already set, so BodyFor can find this body. Colliders are first gathered,
    // then detached, then listed, and the closing RebuildBody makes the compound once for all of
    // them.
    for (auto& c : impl_->colliders)
        if (impl_->BodyFor(*c->collider) == &b) moving.push_back(c.get());
    for (ColliderEntry* c : moving) impl_->Detach(*c);
    for (ColliderEntry* c : moving) {
        c->layer = c->collider->gameObject()->layer();
        c->isTrigger = c->collider->isTrigger;
        c->body = &b;
        c->inCompound = !c->isTrigger;
        if (c->inCompound)
            b.children.push_back(c);
        else
            impl_->AddStandalone(*c);
    }
    impl_->RebuildBody(b);
}

void PhysicsWorld::Remove(Rigidbody* body) {
    BodyEntry* b = body->entry_;
    if (!b) return;
    // Saved so that the body carries on with these velocities when it is registered again.
    body->velocity_ = ToGlm(b->body->getLinearVelocity());
    body->angularVelocity_ = ToGlm(b->body->getAngularVelocity());
    impl_->RemoveConstraintsOf(*b);
    impl_->world.removeRigidBody(b->body.get());
    // Cleared before the colliders are attached again at the end, so that BodyFor passes over this
    // body and finds the next one above, if there is one.
    body->entry_ = nullptr;
    std::vector<ColliderEntry*> orphans;
    for (auto& c : impl_->colliders)
        if (c->body == b) orphans.push_back(c.get());
    for (ColliderEntry* c : orphans) {
        if (!c->inCompound) impl_->RemoveStandalone(*c);
        c->inCompound = false;
        c->body = nullptr;
        // The next owner may need the shape in another form. The rigid body that used it has
        // already left the world, so it can go.
        c->shape.reset();
    }
    b->children.clear();
    auto& list = impl_->bodies;
    list.erase(std::remove_if(list.begin(), list.end(), [b](const auto& p) { return p.get() == b; }), list.end());
    for (ColliderEntry* c : orphans) impl_->Attach(*c);
}

void PhysicsWorld::Add(Joint* joint) {
    if (joint->entry_) return;
    auto entry = std::make_unique<JointEntry>();
    entry->joint = joint;
    joint->entry_ = entry.get();
    JointEntry& j = *entry;
    impl_->joints.push_back(std::move(entry));
    impl_->CreateConstraint(j);
}

void PhysicsWorld::Remove(Joint* joint) {
    JointEntry* j = joint->entry_;
    if (!j) return;
    impl_->RemoveConstraint(*j);
    joint->entry_ = nullptr;
    auto& list = impl_->joints;
    list.erase(std::remove_if(list.begin(), list.end(), [j](const auto& p) { return p.get() == j; }), list.end());
}

void PhysicsWorld::Reconfigure(Rigidbody* body) {
    // Switches such as mass, drag or isKinematic are read during a rebuild, so that is how a
    // change to them reaches Bullet. An unregistered body needs nothing, as Add reads them later.
    if (body->entry_) impl_->RebuildBody(*body->entry_);
}

// This and the following methods on a Rigidbody use entry_ without a check, so the body has to be
// registered.
glm::vec3 PhysicsWorld::Velocity(const Rigidbody& body) const { return ToGlm(body.entry_->body->getLinearVelocity()); }

void PhysicsWorld::SetVelocity(Rigidbody& body, const glm::vec3& value) {
    // A kinematic body gets its velocity from the movement of its transform, so a value set here
    // is dropped. Other bodies are woken, because Bullet does not move a sleeping body whatever
    // its velocity.
    if (body.isKinematic()) return;
    body.entry_->body->setLinearVelocity(ToBt(value));
    body.entry_->body->activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(const Rigidbody& body) const { return ToGlm(body.entry_->body->getAngularVelocity()); }

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, const glm::vec3& value) {
    if (body.isKinematic()) return;
    body.entry_->body->setAngularVelocity(ToBt(value));
    body.entry_->body->activate(true);
}

void PhysicsWorld::AddForce(Rigidbody& body, const glm::vec3& force, ForceMode mode) {
    if (body.isKinematic()) return;
    btRigidBody& b = *body.entry_->body;
    // Mass is taken from Bullet's inverse mass to undo the later division: an acceleration of 10
    // on a body of mass 2 is applied as a force of 20. Forces add up until the next step, while
    // Impulse and VelocityChange alter the velocity at once.
    const float mass = b.getInvMass() > 0.0f ? 1.0f / b.getInvMass() : 0.0f;
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass)); break;
        case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + ToBt(force)); break;
    }
    b.activate(true);
}

void PhysicsWorld::AddTorque(Rigidbody& body, const glm::vec3& torque, ForceMode mode) {
    if (body.isKinematic()) return;
    btRigidBody& b = *body.entry_->body;
    const btVector3 t = ToBt(torque);
    // the inertia in world axes turns an angular acceleration into a torque
    const btMatrix3x3 inertia = b.getInvInertiaTensorWorld().determinant() != 0.0f
                                    ? b.getInvInertiaTensorWorld().inverse()
                                    : btMatrix3x3::getIdentity();
    // The modes match those of AddForce, with inertia in the role of mass. If the inverse tensor
    // has determinant 0, identity stands in and Acceleration passes the vector on unchanged.
    switch (mode) {
        case ForceMode::Force: b.applyTorque(t); break;
        case ForceMode::Acceleration: b.applyTorque(inertia * t); break;
        case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t); break;
    }
    b.activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    // A body that is merely about to fall asleep has another activation state and still counts as
    // awake.
    return !body.isKinematic() && body.entry_->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(Rigidbody& body) { body.entry_->body->activate(true); }

bool PhysicsWorld::IsActive(const Joint& joint) const { return joint.entry_ && joint.entry_->constraint != nullptr; }

void PhysicsWorld::SyncTransforms() {
    // by index: a rebuild may re-attach colliders, never add or drop entries
    for (std::size_t i = 0; i < impl_->bodies.size(); ++i) impl_->SyncBody(*impl_->bodies[i]);
    for (std::size_t i = 0; i < impl_->colliders.size(); ++i) impl_->SyncCollider(*impl_->colliders[i]);
}

namespace {

// Gathers every hit along a ray, filtered collider by collider.
struct RayHits : btCollisionWorld::RayResultCallback {
    struct Hit {
        ColliderEntry* entry;
        float fraction;
        glm::vec3 normal;
    };
    int layerMask;
    QueryTriggers triggers;
    std::vector<Hit> hits;

    RayHits(int layerMask, QueryTriggers triggers) : layerMask(layerMask), triggers(triggers) {
        // Triangles met from behind do not count as hits.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    // Replaces Bullet's group and mask test. A body's proxy carries a single layer while its
    // colliders may be on several, so the query's mask is applied per collider in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_collisionFilterGroup != 0; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound, Bullet puts the child index in m_triangleIndex. For a standalone mesh it
        // is a triangle number, which Resolve ignores because the object itself names the
        // collider.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* entry = Resolve(result.m_collisionObject, child);
        if (!entry || !LayerMask::Contains(layerMask, entry->layer)) return m_closestHitFraction;
        if (entry->isTrigger && triggers == QueryTriggers::Ignore) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        hits.push_back({entry, static_cast<float>(result.m_hitFraction), ToGlm(normal.normalized())});
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;  // keep looking: every hit counts
    }
};

// Needs a ray with a direction of length 1, so that distance is measured in world units along it.
RaycastHit MakeHit(const ColliderEntry& e, const Ray& ray, float distance, const glm::vec3& normal) {
    RaycastHit hit;
    hit.collider = e.collider;
    hit.rigidbody = e.collider->attachedRigidbody();
    hit.transform = e.collider->transform();
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return hit;
}

// Bullet tests a segment between two points, so an infinite distance is replaced by a finite one.
float RayLength(float maxDistance) { return std::isfinite(maxDistance) ? maxDistance : kFarRay; }

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    const float length = RayLength(maxDistance);
    // A zero or negative length, or a direction too short to normalize, gives an empty result.
    if (!(length > 0.0f) || glm::length(ray.direction) < 1e-6f) return {};
    SyncTransforms();
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    RayHits collector(layerMask, triggers);
    impl_->world.rayTest(ToBt(unit.origin), ToBt(unit.GetPoint(length)), collector);
    auto& found = collector.hits;
    // Equal fractions are ordered by serial, so the collider registered first wins and the result
    // does not depend on the order in which Bullet visits objects.
    std::stable_sort(found.begin(), found.end(), [](const RayHits::Hit& a, const RayHits::Hit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.entry->serial < b.entry->serial;
    });
    std::vector<RaycastHit> hits;
    std::vector<const ColliderEntry*> seen;  // a mesh is met at several triangles: keep its nearest
    for (const RayHits::Hit& h : found) {
        // The list is sorted by now, so the first hit met for a collider is its nearest.
        if (std::find(seen.begin(), seen.end(), h.entry) != seen.end()) continue;
        seen.push_back(h.entry);
        // The fraction is a share of the tested length: 0.25 on a ray of length 40 means distance
        // 10.
        hits.push_back(MakeHit(*h.entry, unit, h.fraction * length, h.normal));
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::RaycastOne(Collider& collider, const Ray& ray, float maxDistance) {
    const float length = RayLength(maxDistance);
    ColliderEntry* e = collider.entry_;
    if (!e || !(length > 0.0f) || glm::length(ray.direction) < 1e-6f) return std::nullopt;
    SyncTransforms();
    e = collider.entry_;
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    const Pose pose = ShapePose(collider);
    const btTransform at = ToBt(pose.position, pose.rotation);
    // A temporary object carries the shape, so a collider inside a compound can be tested by
    // itself. It never enters the world, and neither layers nor the trigger switch play a part.
    btCollisionObject probe;
    probe.setCollisionShape(e->shape.get());
    probe.setWorldTransform(at);
    btCollisionWorld::ClosestRayResultCallback closest(ToBt(unit.origin), ToBt(unit.GetPoint(length)));
    closest.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), ToBt(unit.origin)),
                                    btTransform(btQuaternion::getIdentity(), ToBt(unit.GetPoint(length))), &probe, e->shape.get(), at, closest);
    if (!closest.hasHit()) return std::nullopt;
    return MakeHit(*e, unit, closest.m_closestHitFraction * length, ToGlm(closest.m_hitNormalWorld.normalized()));
}

Bounds PhysicsWorld::ColliderBounds(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e || !e->shape) return {};
    // The pose is read from the transform now, while the shape is the one last built; no sync is
    // run here.
    const Pose pose = ShapePose(collider);
    btVector3 min, max;
    e->shape->getAabb(ToBt(pose.position, pose.rotation), min, max);
    Bounds bounds;
    bounds.Encapsulate(ToGlm(min));
    bounds.Encapsulate(ToGlm(max));
    return bounds;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    impl_->world.setGravity(ToBt(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerB < 0 || layerA >= LayerMask::kLayerCount || layerB >= LayerMask::kLayerCount) return;
    auto& masks = impl_->layerMasks;
    // Both directions are changed to keep the table symmetric: ignoring layers 2 and 5 clears bit
    // 5 in mask 2 and bit 2 in mask 5.
    const auto set = [&](int layer, int other) {
        int& mask = masks[static_cast<std::size_t>(layer)];
        mask = ignore ? (mask & ~LayerMask::Of(other)) : (mask | LayerMask::Of(other));
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // every object takes its layer's new mask; pairs made under the old one go
    const auto refilter = [&](btCollisionObject* object, int layer, bool placeholder) {
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        if (!proxy) return;
        // A body without solid colliders keeps the mask of 0 that RebuildBody gave it.
        proxy->m_collisionFilterMask = placeholder ? 0 : masks[static_cast<std::size_t>(layer)];
        impl_->world.getPairCache()->cleanProxyFromPairs(proxy, &impl_->dispatcher);
    };
    for (auto& c : impl_->colliders)
        if (c->object) refilter(c->object.get(), c->layer, false);
    for (auto& b : impl_->bodies) refilter(b->body.get(), b->layer, b->children.empty());
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerB < 0 || layerA >= LayerMask::kLayerCount || layerB >= LayerMask::kLayerCount) return false;
    // One direction is enough to read, since IgnoreLayerCollision writes both. Layers out of range
    // count as not ignored.
    return (impl_->layerMasks[static_cast<std::size_t>(layerA)] & LayerMask::Of(layerB)) == 0;
}

}  // namespace engine
