// The vtable of type_info, which every exception's type descriptor points
// to. Microsoft's static runtime library supplies it; Wine's vcruntime140
// exports none. Built without RTTI, so that the vtable needs no type
// information of its own.
inline void* operator new(decltype(sizeof 0), void* place) noexcept
{
    return place;
}

class type_info {
public:
    type_info() = default;
    virtual ~type_info();
};

type_info::~type_info() = default;

// Never called: constructing one makes the compiler emit the vtable.
type_info* EmitTypeInfoVtable(void* place);
type_info* EmitTypeInfoVtable(void* place)
{
    return new (place) type_info;
}
