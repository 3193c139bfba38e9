#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/Camera.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {

constexpr float kMinExtent = 0.0005f;    // Box2D needs shapes with some area
constexpr float kMaxRayLength = 1.0e4f;  // an "infinite" ray, in world units
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool InMask(int layerMask, int layer) { return (layerMask & LayerMask::MaskOf(layer)) != 0; }

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
  }
  return b2_staticBody;
}

Rigidbody2D* ActiveRigidbody(const GameObject& go) {
  Rigidbody2D* rb = go.GetComponent<Rigidbody2D>();
  return (rb && rb->isActiveAndEnabled()) ? rb : nullptr;
}

// Calls `f` on every active, enabled component of the object, over a snapshot.
template <class F>
void ForEachActiveComponent(GameObject& go, F&& f) {
  std::vector<Component*> comps;
  for (auto& c : go.components()) comps.push_back(c.get());
  for (Component* c : comps)
    if (c->isActiveAndEnabled()) f(*c);
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

struct PhysicsWorld::Impl {
  // Applies the layer collision matrix to solid contacts.
  class LayerFilter : public b2ContactFilter {
   public:
    explicit LayerFilter(const Impl& impl) : impl_(impl) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      return b2ContactFilter::ShouldCollide(a, b) &&
             impl_.LayersCollide(ColliderOf(a)->gameObject().layer, ColliderOf(b)->gameObject().layer);
    }

   private:
    const Impl& impl_;
  };

  struct Body {
    GameObject* object = nullptr;
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    Vector2 syncedPosition;
    int syncedLayer = 0;
    Rigidbody2D* rigidbody = nullptr;  // the object's active one, as of rigidbodiesRevision
  };

  // A trigger contact between two colliders, held weakly: either may die before the call.
  struct Contact {
    Ref<Collider2D> a, b;
    // Neither collider nor its object destroyed. A handle alone would not do: it reads as
    // none only once the frame has ended, after every step of it.
    bool Live() const { return a && b && !a->IsDestroyed() && !b->IsDestroyed(); }
  };
  // Contacts are kept and reported in the order the colliders joined the world, never by
  // their addresses, so that a run does not depend on where the heap put them.
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  static PairKey KeyOf(const Collider2D* x, const Collider2D* y) {
    return x->addedOrder_ < y->addedOrder_ ? PairKey{x->addedOrder_, y->addedOrder_}
                                           : PairKey{y->addedOrder_, x->addedOrder_};
  }

  explicit Impl(Engine& e) : engine(e), world(b2Vec2(0, -9.81f)), filter(*this) { world.SetContactFilter(&filter); }

  Engine& engine;
  b2World world;
  LayerFilter filter;
  std::array<std::uint32_t, LayerMask::kLayerCount> ignored{};  // bit b of row a: a and b ignore each other
  // The bodies in the order they were made, walked by every step; found by object through
  // bodyOf only when a collider or rigidbody comes or goes.
  std::vector<std::unique_ptr<Body>> bodies;
  std::unordered_map<GameObject*, Body*> bodyOf;
  std::map<PairKey, Contact> touching;
  std::vector<Contact> endedByRemoval;  // contacts cut short by a collider leaving the world
  std::uint64_t nextOrder = 1;
  // Whether a body, fixture, position or contact filter changed since the last step, and the
  // step length the world last stepped with (it scales the next step's warm start).
  bool changedSinceStep = true;
  float lastStepLength = -1;
  // The engine's hierarchy revision when the bodies' rigidbodies were last looked up: which
  // rigidbody is active changes only with it.
  std::uint64_t rigidbodiesRevision = ~std::uint64_t{0};

  void FindRigidbodies() {
    if (rigidbodiesRevision == engine.hierarchyRevision()) return;
    rigidbodiesRevision = engine.hierarchyRevision();
    for (const std::unique_ptr<Body>& b : bodies) b->rigidbody = ActiveRigidbody(*b->object);
  }

  // Steps the world, or does only what the step would. With only static bodies there are
  // no contacts (a contact needs a dynamic body) and nothing to move; what such a step still
  // does is take in the fixtures moved in the broad phase since the last one. So when the
  // step is as long as the last (it would scale the next step's warm start), taking in the
  // moves is all a step would do, at a fraction of its cost: Box2D times every phase of a
  // step.
  void Step(float dt) {
    bool onlyStatic = std::all_of(bodies.begin(), bodies.end(),
                                  [](const std::unique_ptr<Body>& b) { return b->body->GetType() == b2_staticBody; });
    if (onlyStatic && dt == lastStepLength) {
      TakeInMoves();
      return;
    }
    world.Step(dt, kVelocityIterations, kPositionIterations);
    changedSinceStep = false;
    lastStepLength = dt;
  }

  // Pairs the fixtures moved in the broad phase since the last step, as a step begins by
  // doing; in a world of static bodies it drops every pair, as no two of them touch.
  void TakeInMoves() {
    // The world is ours and not const; Box2D hands its contact manager out read-only.
    if (changedSinceStep) const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
    changedSinceStep = false;
  }

  // Whether the world holds still through a step: every body static and to stay static (no
  // rigidbody of another kind waits to be synced), and no trigger contact open or waiting to
  // be reported. Nothing then touches or moves, so a step has nothing to do but take in the
  // moves; where the colliders now stand reaches the world at the next query (each syncs
  // first) or at the first step with something in motion. A room whose static cats walk
  // steps this way, without reading every body's object each step.
  bool HoldsStill() {
    FindRigidbodies();
    if (!touching.empty() || !endedByRemoval.empty()) return false;
    return std::all_of(bodies.begin(), bodies.end(), [](const std::unique_ptr<Body>& b) {
      return b->body->GetType() == b2_staticBody && (!b->rigidbody || b->rigidbody->bodyType == RigidbodyType2D::Static);
    });
  }

  bool LayersCollide(int a, int b) const {
    if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) return true;
    return (ignored[static_cast<std::size_t>(a)] & (1u << b)) == 0;
  }

  Body* FindBody(GameObject& go) const {
    auto it = bodyOf.find(&go);
    return it == bodyOf.end() ? nullptr : it->second;
  }

  Body& EnsureBody(GameObject& go) {
    if (Body* found = FindBody(go)) return *found;
    b2BodyDef def;
    Rigidbody2D* rb = ActiveRigidbody(go);
    def.type = rb ? ToB2(rb->bodyType) : b2_staticBody;
    Vector2 p = go.transform().position().xy();
    def.position = ToB2(p);
    def.fixedRotation = true;  // scene objects have no rotation
    def.gravityScale = rb ? rb->gravityScale : 0;
    Body& b = *bodies.emplace_back(std::make_unique<Body>());
    bodyOf[&go] = &b;
    b.object = &go;
    b.rigidbody = rb;
    b.body = world.CreateBody(&def);
    changedSinceStep = true;
    b.syncedPosition = p;
    b.syncedLayer = go.layer;
    return b;
  }

  void BuildFixture(Body& b, Collider2D& c) {
    ColliderShape s = c.WorldShape();
    b2FixtureDef def;
    b2CircleShape circle;
    b2PolygonShape box;
    if (s.kind == ColliderShape::Kind::Circle) {
      circle.m_p = ToB2(s.offset);
      circle.m_radius = std::max(s.radius, kMinExtent);
      def.shape = &circle;
    } else {
      box.SetAsBox(std::max(s.size.x * 0.5f, kMinExtent), std::max(s.size.y * 0.5f, kMinExtent), ToB2(s.offset), 0);
      def.shape = &box;
    }
    def.isSensor = s.isTrigger;
    def.density = 1;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    c.fixture_ = b.body->CreateFixture(&def);
    changedSinceStep = true;
    c.builtShape_ = s;
  }

  void DestroyFixture(Body& b, Collider2D& c) {
    if (c.fixture_) b.body->DestroyFixture(static_cast<b2Fixture*>(c.fixture_));
    changedSinceStep = true;
    c.fixture_ = nullptr;
  }

  // Ends the collider's trigger contacts; they are reported once the step is over.
  void EndContactsOf(Collider2D& c) {
    for (auto it = touching.begin(); it != touching.end();) {
      if (it->first.first == c.addedOrder_ || it->first.second == c.addedOrder_) {
        endedByRemoval.push_back(it->second);
        it = touching.erase(it);
      } else {
        ++it;
      }
    }
  }

  void DropBodyIfUnused(GameObject& go) {
    Body* b = FindBody(go);
    if (!b || !b->colliders.empty() || ActiveRigidbody(go)) return;
    DropBody(*b);
  }

  void DropBody(Body& b) {
    world.DestroyBody(b.body);
    changedSinceStep = true;
    bodyOf.erase(b.object);
    std::erase_if(bodies, [&](const std::unique_ptr<Body>& p) { return p.get() == &b; });
  }

  void Sync() {
    FindRigidbodies();
    for (const std::unique_ptr<Body>& body : bodies) {
      Body& b = *body;
      GameObject* go = b.object;
      Rigidbody2D* rb = b.rigidbody;
      b2BodyType type = rb ? ToB2(rb->bodyType) : b2_staticBody;
      if (b.body->GetType() != type) {
        b.body->SetType(type);
        changedSinceStep = true;
      }
      if (rb) {
        b.body->SetGravityScale(rb->gravityScale);
        if (type != b2_staticBody) b.body->SetLinearVelocity(ToB2(rb->velocity));
      }
      Vector2 p = go->transform().position().xy();
      if (!(p == b.syncedPosition)) {
        b.body->SetTransform(ToB2(p), 0);
        changedSinceStep = true;
        b.body->SetAwake(true);
        b.syncedPosition = p;
      }
      bool layerChanged = go->layer != b.syncedLayer;
      b.syncedLayer = go->layer;
      const Vector3 scale = go->transform().lossyScale();  // the colliders are all on this object
      for (Collider2D* c : b.colliders) {
        if (!(c->ShapeAt(scale) == c->builtShape_)) {
          DestroyFixture(b, *c);
          BuildFixture(b, *c);
        } else if (layerChanged && c->fixture_) {
          static_cast<b2Fixture*>(c->fixture_)->Refilter();
          changedSinceStep = true;
        }
      }
    }
  }

  void WriteBack() {
    for (const std::unique_ptr<Body>& body : bodies) {
      Body& b = *body;
      GameObject* go = b.object;
      if (b.body->GetType() == b2_staticBody) continue;
      Vector2 p = FromB2(b.body->GetPosition());
      if (!(p == b.syncedPosition)) {
        Vector3 old = go->transform().position();
        go->transform().SetPosition({p.x, p.y, old.z});
        b.syncedPosition = p;
      }
      if (Rigidbody2D* rb = b.rigidbody) rb->velocity = FromB2(b.body->GetLinearVelocity());
    }
  }

  // Whether two fixtures make a trigger contact: one is a trigger, one body moves, their
  // layers collide and the shapes overlap.
  bool TriggerOverlap(b2Fixture* f, b2Fixture* g) const {
    if (!f->IsSensor() && !g->IsSensor()) return false;
    if (f->GetBody() == g->GetBody()) return false;
    if (f->GetBody()->GetType() == b2_staticBody && g->GetBody()->GetType() == b2_staticBody) return false;
    if (!LayersCollide(ColliderOf(f)->gameObject().layer, ColliderOf(g)->gameObject().layer)) return false;
    return b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                         g->GetBody()->GetTransform());
  }

  std::map<PairKey, Contact> FindTriggerContacts() {
    std::map<PairKey, Contact> found;
    for (const std::unique_ptr<Body>& b : bodies) {
      for (Collider2D* c : b->colliders) {
        auto* f = static_cast<b2Fixture*>(c->fixture_);
        if (!f || !f->IsSensor()) continue;
        Query query([&](b2Fixture* g) {
          if (g != f && TriggerOverlap(f, g)) {
            Collider2D* other = ColliderOf(g);
            found.emplace(KeyOf(c, other), Contact{Ref<Collider2D>(c), Ref<Collider2D>(other)});
          }
        });
        world.QueryAABB(&query, f->GetAABB(0));
      }
    }
    return found;
  }

  // Updates the set of trigger contacts and reports the changes, exits first.
  void ReportTriggerContacts() {
    std::map<PairKey, Contact> now = FindTriggerContacts();
    std::vector<Contact> ended = std::move(endedByRemoval);
    endedByRemoval.clear();
    std::vector<Contact> began;
    for (auto& [key, contact] : touching)
      if (!now.count(key)) ended.push_back(contact);
    for (auto& [key, contact] : now)
      if (!touching.count(key)) began.push_back(contact);
    touching = std::move(now);
    for (const Contact& c : ended) Send(c, false);
    for (const Contact& c : began) Send(c, true);
  }

  static void Send(const Contact& contact, bool began) {
    auto callBoth = [&](Collider2D& self, Collider2D& other) {
      ForEachActiveComponent(self.gameObject(), [&](Component& comp) {
        if (!contact.Live()) return;  // a callback destroyed one of them
        if (began)
          comp.OnTriggerEnter2D(other);
        else
          comp.OnTriggerExit2D(other);
      });
    };
    if (!contact.Live()) return;
    callBoth(*contact.a, *contact.b);
    if (!contact.Live()) return;
    callBoth(*contact.b, *contact.a);
  }

  // A broad-phase query that hands every fixture to a function.
  class Query : public b2QueryCallback {
   public:
    explicit Query(std::function<void(b2Fixture*)> f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override {
      f_(fixture);
      return true;
    }

   private:
    std::function<void(b2Fixture*)> f_;
  };

  // The nearest fixture along a ray, on the masked layers.
  class NearestHit : public b2RayCastCallback {
   public:
    explicit NearestHit(int mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ColliderOf(fixture);
      if (!InMask(mask_, c->gameObject().layer)) return -1;  // ignore and go on
      hit.collider = c;
      hit.point = FromB2(point);
      hit.normal = FromB2(normal);
      hit.fraction = fraction;
      return fraction;  // clip the ray: only nearer hits follow
    }
    RaycastHit2D hit;

   private:
    int mask_;
  };

  std::vector<Collider2D*> CollidersAt(Vector2 point, int mask) {
    std::vector<Collider2D*> out;
    b2Vec2 p = ToB2(point);
    Query query([&](b2Fixture* f) {
      Collider2D* c = ColliderOf(f);
      if (InMask(mask, c->gameObject().layer) && f->TestPoint(p)) out.push_back(c);
    });
    b2AABB box;
    box.lowerBound = p - b2Vec2(kMinExtent, kMinExtent);
    box.upperBound = p + b2Vec2(kMinExtent, kMinExtent);
    world.QueryAABB(&query, box);
    std::stable_sort(out.begin(), out.end(), [](Collider2D* x, Collider2D* y) {
      float zx = x->gameObject().transform().position().z, zy = y->gameObject().transform().position().z;
      if (zx != zy) return zx < zy;
      return x->addedOrder_ > y->addedOrder_;
    });
    return out;
  }

  // The pointer that pressed this frame, in screen pixels, and its pointer id (-1: mouse).
  std::optional<std::pair<Vector2, int>> PressThisFrame() const {
    const Input& in = engine.input();
    if (in.MouseDown(0)) return std::pair{in.Mouse(), -1};
    for (const Touch& t : in.Touches())
      if (t.phase == TouchPhase::Began) return std::pair{t.position, t.fingerId};
    return std::nullopt;
  }
};

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
  if (PhysicsWorld* w = engine.FindSystem<PhysicsWorld>()) return *w;
  return engine.AdoptSystem(std::make_unique<PhysicsWorld>(engine));
}

PhysicsWorld* PhysicsWorld::Find(const Engine& engine) { return engine.FindSystem<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

// The engine destroys its objects before its systems, without callbacks, so the colliders
// are gone by now and are not touched; Box2D frees the bodies with its world.
PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() const { return FromB2(impl_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vector2 g) { impl_->world.SetGravity(ToB2(g)); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) return;
  auto set = [&](int row, int col) {
    auto& bits = impl_->ignored[static_cast<std::size_t>(row)];
    if (ignore)
      bits |= (1u << col);
    else
      bits &= ~(1u << col);
  };
  set(a, b);
  set(b, a);
  // Solid contacts between the two layers are filtered again.
  for (const auto& body : impl_->bodies)
    if (body->object->layer == a || body->object->layer == b)
      for (Collider2D* c : body->colliders)
        if (c->fixture_) {
          static_cast<b2Fixture*>(c->fixture_)->Refilter();
          impl_->changedSinceStep = true;
        }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->LayersCollide(a, b); }

void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c.fixture_) return;
  Impl::Body& b = impl_->EnsureBody(c.gameObject());
  impl_->BuildFixture(b, c);
  c.addedOrder_ = impl_->nextOrder++;
  b.colliders.push_back(&c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  impl_->EndContactsOf(c);
  Impl::Body* found = impl_->FindBody(c.gameObject());
  if (!found) return;
  Impl::Body& b = *found;
  impl_->DestroyFixture(b, c);
  std::erase(b.colliders, &c);
  impl_->DropBodyIfUnused(c.gameObject());
}

void PhysicsWorld::RigidbodyChanged(GameObject& go) {
  if (ActiveRigidbody(go))
    impl_->EnsureBody(go);
  else
    impl_->DropBodyIfUnused(go);
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

std::size_t PhysicsWorld::BodyCount() const { return static_cast<std::size_t>(impl_->world.GetBodyCount()); }

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  impl_->Sync();
  float len = direction.Length();
  // A ray that starts inside a collider hits it where it starts; a zero ray is just that.
  std::vector<Collider2D*> inside = impl_->CollidersAt(origin, layerMask);
  if (!inside.empty()) {
    RaycastHit2D hit;
    hit.collider = inside.front();
    hit.point = origin;
    return hit;
  }
  if (len <= 0 || !(distance > 0)) return {};
  float reach = std::min(distance, kMaxRayLength);
  Vector2 end = origin + direction * (reach / len);
  Impl::NearestHit nearest(layerMask);
  impl_->world.RayCast(&nearest, ToB2(origin), ToB2(end));
  RaycastHit2D hit = nearest.hit;
  if (hit) hit.distance = hit.fraction * reach;
  return hit;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, int layerMask) {
  impl_->Sync();
  return impl_->CollidersAt(point, layerMask);
}

void PhysicsWorld::FixedStep(Engine&, float dt) {
  if (impl_->HoldsStill() && dt == impl_->lastStepLength) {
    impl_->TakeInMoves();
    return;
  }
  impl_->Sync();
  impl_->Step(dt);
  impl_->WriteBack();
  impl_->ReportTriggerContacts();
}

void PhysicsWorld::BeforeUpdate(Engine&) {
  auto press = impl_->PressThisFrame();
  if (!press) return;
  if (ui::EventSystem* events = ui::EventSystem::current(); events && events->IsPointerOverGameObject(press->second))
    return;
  Camera* camera = Camera::main();
  if (!camera) return;
  Vector2 world = camera->ScreenToWorldPoint(Vector3(press->first)).xy();
  RaycastHit2D hit = Raycast(world, {0, 0}, 0, Physics2D::DefaultRaycastLayers);
  if (!hit) return;
  ForEachActiveComponent(*hit.gameObject(), [](Component& c) { c.OnMouseDown(); });
}

void PhysicsWorld::ObjectDestroyed(Engine&, GameObject& go) {
  Impl::Body* b = impl_->FindBody(go);
  if (!b) return;
  for (Collider2D* c : b->colliders) {
    impl_->EndContactsOf(*c);
    c->fixture_ = nullptr;
  }
  impl_->DropBody(*b);
}

}  // namespace engine
